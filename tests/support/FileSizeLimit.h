#pragma once
// A real short write, as on a full disk: the process's file-size limit is
// lowered and SIGXFSZ ignored, so that a write beyond the limit fails with
// EFBIG after writing what fits.
//
//   { FileSizeLimit limit(64); EXPECT_FALSE(saveSomething()); }  // this process
//   EXPECT_EQ(inChildWithFileSizeLimit(64, [] { return saveSomething(); }), 1);

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaskor::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// Runs fn in a child process under the limit: 0 when fn answered true, 1
// when it answered false, -1 when the child did not end normally.
inline int inChildWithFileSizeLimit(rlim_t bytes, const std::function<bool()>& fn)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        FileSizeLimit limit(bytes);
        ::_exit(!limit.active() ? 2 : fn() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace vaskor::test
