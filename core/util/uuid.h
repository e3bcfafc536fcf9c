#pragma once

#include <QString>

// A new time-based (version 1) UUID in its usual text form.
QString makeTimeBasedUuid();
