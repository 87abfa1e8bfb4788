#pragma once
// The process's own memory figures, as the kernel keeps them (Linux).

#include <fstream>
#include <string>

namespace tarvel::testing {

// A field of /proc/self/status in megabytes: "VmRSS:" (now), "VmHWM:" (peak).
inline double statusMegabytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    }
    return 0;
}

// Resets the peak to what the process holds now (Linux 4.0 and later).
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tarvel::testing
