#pragma once

#include <QMainWindow>
#include <QTimer>

// The one main window of the program. Its frame is kept in the preferences under
// "SorvantaAnaPencere" and restored at the next start; with nothing saved (or a value that
// cannot be used) it takes the free area of the primary screen.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char *kFrameAutosaveName = "SorvantaAnaPencere";

    // `savesFrame`: whether moves and resizes are written back. The customer display runs the
    // same program and must not overwrite the panel's frame.
    explicit MainWindow(bool savesFrame, QWidget *parent = nullptr);

    // Restores the saved frame; false when there was none that could be used, and the window
    // took the primary screen's free area (or its own screen's) instead.
    bool restoreFrame();
    // Writes the frame now (when this window saves it).
    void saveFrame();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void scheduleSave();

    bool m_savesFrame;
    bool m_restoring = false;
    QTimer m_saveTimer;
};
