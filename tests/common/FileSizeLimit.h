#pragma once
// Makes every write past a given size of any file fail (EFBIG) while it
// lives, so a save can be made to fail half-way even when the tests run as
// root. The write fails rather than ending the test program because the
// test mains set up the process as the program does
// (Tools::LetOversizedWritesFail).

#include <sys/resource.h>

namespace TestSupport {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace TestSupport
