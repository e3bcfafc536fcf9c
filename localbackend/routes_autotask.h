#pragma once

#include "localbackend/routes.h"

// The automatic tasks under "<tenant>/autotask/": the task list with each task's state, a run
// started by hand (kept in the task's history), switching a task on or off with its parameters,
// a task's history (newest first, at most "limit") and the automatic-operation log.
namespace AutoTaskRoutes {

BackendReply gorevler(const BackendCall &call);
BackendReply calistir(const BackendCall &call);
BackendReply toggle(const BackendCall &call);
BackendReply gecmis(const BackendCall &call);
BackendReply loglar(const BackendCall &call);

// Six demo tasks, one of each kind the card shows (an AI task, a single-instance task with
// parameters and its own schedule, a system task, a running task, a read-only task, one that
// cannot be run by hand and failed last time), and their earlier runs.
QList<DemoRecord> demoRecords(const QString &tenant);

}  // namespace AutoTaskRoutes
