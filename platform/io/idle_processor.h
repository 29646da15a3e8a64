#pragma once

#include <string_view>

namespace glora {

// Whether a processor other than the caller's is idle at this moment, so that work handed to a
// second thread runs beside the caller's instead of taking turns with it on one processor. Read
// from the count of running threads in /proc/loadavg (the caller among them) against the
// processors this process may use; false when that cannot be read.
bool AnotherProcessorIsIdle();

// The same from the text of /proc/loadavg ("0.52 0.89 1.17 2/127 4242": 2 threads running) and
// the number of processors; false when the text does not say.
bool AnotherProcessorIsIdle(std::string_view loadavg, int processors);

}  // namespace glora
