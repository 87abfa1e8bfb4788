#pragma once
// Files and folders that may not be read, for both kinds of test (header only). Run as
// root, a test reads every file whatever its permissions say; while a WithoutFileRights
// lives, the calling thread has given up the two rights that let it (they stay permitted
// and come back after), so that permissions count as for any user.

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tarvel::testing {

class WithoutFileRights
{
public:
    WithoutFileRights()
    {
#ifdef Q_OS_LINUX
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed = ::syscall(SYS_capset, &header, reduced) == 0;
#endif
    }
    ~WithoutFileRights()
    {
#ifdef Q_OS_LINUX
        if (changed)
            ::syscall(SYS_capset, &header, saved);
#endif
    }
    WithoutFileRights(const WithoutFileRights &) = delete;
    WithoutFileRights &operator=(const WithoutFileRights &) = delete;

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    bool changed = false;
#endif
};

} // namespace tarvel::testing
