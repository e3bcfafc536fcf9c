#pragma once

// Runs the column filter, sort and grouping measurements and prints them; false when a target
// was missed.
bool runReportColumnBenchmarks();
