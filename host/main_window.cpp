#include "host/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

MainWindow::MainWindow(bool savesFrame, QWidget *parent)
    : QMainWindow(parent)
    , m_savesFrame(savesFrame)
{
    setObjectName(QStringLiteral("mainWindow"));
    // Moves and resizes come in bursts while the user drags: write once the burst is over.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, &MainWindow::saveFrame);
}

bool MainWindow::restoreFrame()
{
    m_restoring = true;
    const QByteArray saved = QSettings().value(QLatin1String(kFrameAutosaveName)).toByteArray();
    bool restored = !saved.isEmpty() && restoreGeometry(saved);
    if (!restored) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            screen = this->screen();
        if (screen)
            setGeometry(screen->availableGeometry());
    }
    m_restoring = false;
    return restored;
}

void MainWindow::saveFrame()
{
    if (!m_savesFrame)
        return;
    QSettings().setValue(QLatin1String(kFrameAutosaveName), saveGeometry());
}

void MainWindow::scheduleSave()
{
    if (m_savesFrame && !m_restoring && isVisible())
        m_saveTimer.start();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    scheduleSave();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    scheduleSave();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_saveTimer.stop();
    saveFrame();
    QMainWindow::closeEvent(event);
}
