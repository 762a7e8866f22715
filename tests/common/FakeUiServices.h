#pragma once
// A scripted stand-in for the user interface: it records every box, beep,
// cursor change, help call and file request, and answers from queues the
// test fills. Constructing one installs it as the services in force; its
// destruction puts back what was installed before.

#include "tools/UiServices.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// One box as the code showed it.
struct RecordedBox {
  std::string caption;                                      // 1252; empty in a plain box
  std::string text;                                         // 1252, as handed to the box
  Platform::BoxIcon icon = Platform::BoxIcon::None;         // None in a plain box
  Platform::BoxButtons buttons = Platform::BoxButtons::Ok;  // Ok in a plain box
  bool plain = false;                                       // true for the plain box
  int answer = Platform::BoxResult::Ok;                     // the button the fake pressed
};

// One help request.
struct HelpCall {
  std::filesystem::path file;  // the help file asked for
  int context = 0;             // the topic number; 0 means contents
};

// One file chooser request.
struct FileRequest {
  bool save = false;                  // false: open, true: save
  std::string caption;                // 1252
  std::string filter;                 // Qt's filter form
  std::filesystem::path startFolder;  // as handed in
  std::string suggestedName;          // save only; may be empty
};

// The scripted user interface of the tests (see the top of this file).
class FakeUiServices final : public Platform::UiServices {
 public:
  FakeUiServices();
  ~FakeUiServices() override;
  FakeUiServices(const FakeUiServices&) = delete;
  FakeUiServices& operator=(const FakeUiServices&) = delete;

  // Queues the button the next box presses (Platform::BoxResult). With the
  // queue empty a box presses the default answer.
  void setNextAnswer(int button);
  // The answer when the queue is empty; 0 (the start) means each box's
  // default button (Platform::DefaultButton).
  void setDefaultAnswer(int button);
  // Queues the next file chooser's answer; empty means cancelled. With the
  // queue empty a chooser answers cancelled.
  void setNextFileName(const std::filesystem::path& file);
  // Runs while each box is asked, before it answers: a test puts a real
  // window up there to see the screen as the director sees it with the box
  // over it (a box takes the focus from the window behind it).
  // Queues the next colour chooser's answer (a plain colour as the
  // preferences store it); with the queue empty a chooser answers cancelled.
  void setNextColour(std::uint32_t colour);
  void setWhileBoxShows(std::function<void(const RecordedBox&)> hook);

  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  // The texts of the boxes, in order (plain boxes included).
  std::vector<std::string> boxTexts() const;
  int beeps() const { return beeps_; }
  // Every setWaitCursor call in order: true wait, false arrow.
  const std::vector<bool>& cursorChanges() const { return cursorChanges_; }
  // Whether the wait cursor is showing now.
  bool waitCursor() const { return !cursorChanges_.empty() && cursorChanges_.back(); }
  const std::vector<HelpCall>& helpCalls() const { return helpCalls_; }
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  // The colours each colour chooser started at, in order.
  const std::vector<std::uint32_t>& colourRequests() const { return colourRequests_; }

  // Forgets everything recorded and queued.
  void clear();

  int messageBox(const std::string& caption, const std::string& text, Platform::BoxIcon icon,
                 Platform::BoxButtons buttons) override;
  void plainBox(const std::string& text) override;
  void beep() override { ++beeps_; }
  void setWaitCursor(bool wait) override { cursorChanges_.push_back(wait); }
  void showHelp(const std::filesystem::path& helpFile, int context) override;
  std::filesystem::path openFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder) override;
  std::filesystem::path saveFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder,
                                     const std::string& suggestedName) override;
  // Answered from the file name queue; recorded as an open request with
  // the filter "folder".
  std::filesystem::path folderName(const std::string& caption,
                                   const std::filesystem::path& startFolder) override;
  bool chooseColour(std::uint32_t& colour) override;

 private:
  int nextAnswer(Platform::BoxButtons buttons);
  void record(RecordedBox box);
  std::filesystem::path nextFileName(FileRequest request);

  Platform::UiServices* previous_;
  std::deque<int> answers_;
  int defaultAnswer_ = 0;
  std::deque<std::filesystem::path> fileNames_;
  std::deque<std::uint32_t> colours_;
  std::vector<std::uint32_t> colourRequests_;
  std::vector<RecordedBox> boxes_;
  std::function<void(const RecordedBox&)> whileBoxShows_;
  int beeps_ = 0;
  std::vector<bool> cursorChanges_;
  std::vector<HelpCall> helpCalls_;
  std::vector<FileRequest> fileRequests_;
};

}  // namespace TestSupport
