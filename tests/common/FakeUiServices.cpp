/*
 * Stands in for the platform UI in tests. The constructor installs the object as the current UI,
 * and the destructor puts back whichever UI was current before. Answers, file names and colours
 * are queued in advance and taken front first. Every box, help call, file request and colour
 * request is recorded for later checks. clear() empties both the queues and the records, and the
 * hook shown while a box is up is dropped as well.
 */
#include "common/FakeUiServices.h"

#include <utility>

namespace TestSupport {

// Keeps the UI that was current at construction, so fakes created inside one another restore the
// right UI as they are destroyed in reverse order.
FakeUiServices::FakeUiServices() : previous_(&Platform::CurrentUi()) { Platform::SetCurrentUi(this); }

// The headless default comes back as nullptr would: installing the object
// CurrentUi() gave before is the same thing.
FakeUiServices::~FakeUiServices() { Platform::SetCurrentUi(previous_); }

// Queued answers are given in the order they were set. The default answer applies only once the
// queue is empty.
void FakeUiServices::setNextAnswer(int button) { answers_.push_back(button); }

void FakeUiServices::setDefaultAnswer(int button) { defaultAnswer_ = button; }

void FakeUiServices::setNextFileName(const std::filesystem::path& file) { fileNames_.push_back(file); }

void FakeUiServices::setNextColour(std::uint32_t colour) { colours_.push_back(colour); }

void FakeUiServices::setWhileBoxShows(std::function<void(const RecordedBox&)> hook) {
  whileBoxShows_ = std::move(hook);
}

std::vector<std::string> FakeUiServices::boxTexts() const {
  std::vector<std::string> texts;
  for (const RecordedBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

// Resets the default answer to 0, so later boxes fall back to the platform's default button. It
// does not restore the previous UI.
void FakeUiServices::clear() {
  answers_.clear();
  defaultAnswer_ = 0;
  fileNames_.clear();
  boxes_.clear();
  whileBoxShows_ = nullptr;
  beeps_ = 0;
  cursorChanges_.clear();
  helpCalls_.clear();
  fileRequests_.clear();
  colours_.clear();
  colourRequests_.clear();
}

// With the queue empty, a nonzero default wins; otherwise Platform::DefaultButton picks the answer
// for the buttons shown. A default answer of 0 therefore cannot be forced.
int FakeUiServices::nextAnswer(Platform::BoxButtons buttons) {
  if (answers_.empty()) return defaultAnswer_ != 0 ? defaultAnswer_ : Platform::DefaultButton(buttons);
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void FakeUiServices::record(RecordedBox box) {
  // The box is appended before the hook runs, so the hook already sees it in the record.
  boxes_.push_back(box);
  // A copy: the hook may ask a box of its own.
  if (whileBoxShows_) whileBoxShows_(box);
}

int FakeUiServices::messageBox(const std::string& caption, const std::string& text, Platform::BoxIcon icon,
                               Platform::BoxButtons buttons) {
  // The answer is chosen before the box is recorded, so the record holds the answer the caller
  // gets.
  const int answer = nextAnswer(buttons);
  record({caption, text, icon, buttons, false, answer});
  return answer;
}

void FakeUiServices::plainBox(const std::string& text) {
  // The plain box has OK only, but it still takes its turn in the queue so
  // that a script lines up with the boxes shown.
  const int answer = nextAnswer(Platform::BoxButtons::Ok);
  record({"", text, Platform::BoxIcon::None, Platform::BoxButtons::Ok, true, answer});
}

void FakeUiServices::showHelp(const std::filesystem::path& helpFile, int context) {
  helpCalls_.push_back({helpFile, context});
}

// Each request is recorded even when no name is queued. An empty queue returns an empty path.
std::filesystem::path FakeUiServices::nextFileName(FileRequest request) {
  fileRequests_.push_back(std::move(request));
  if (fileNames_.empty()) return {};
  std::filesystem::path file = fileNames_.front();
  fileNames_.pop_front();
  return file;
}

std::filesystem::path FakeUiServices::openFileName(const std::string& caption, const std::string& filter,
                                                   const std::filesystem::path& startFolder) {
  return nextFileName({false, caption, filter, startFolder, ""});
}

std::filesystem::path FakeUiServices::saveFileName(const std::string& caption, const std::string& filter,
                                                   const std::filesystem::path& startFolder,
                                                   const std::string& suggestedName) {
  return nextFileName({true, caption, filter, startFolder, suggestedName});
}

std::filesystem::path FakeUiServices::folderName(const std::string& caption,
                                                 const std::filesystem::path& startFolder) {
  // A folder request is recorded as an open request with the filter "folder", which is how a test
  // can tell it apart.
  return nextFileName({false, caption, "folder", startFolder, ""});
}

// The incoming colour is recorded. With nothing queued it returns false and leaves the colour
// unchanged; otherwise it overwrites the colour and returns true.
bool FakeUiServices::chooseColour(std::uint32_t& colour) {
  colourRequests_.push_back(colour);
  if (colours_.empty()) return false;
  colour = colours_.front();
  colours_.pop_front();
  return true;
}

}  // namespace TestSupport
