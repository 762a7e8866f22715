#pragma once
// A PDF document painted into memory and then written to its file whole, as
// every file the program writes is. Qt's own PDF output writes the file as
// it goes and does not tell of a write that failed: a full disk left a torn
// file, or none, behind a printout that seemed done. Here a file that cannot
// be written whole is never left torn, a file that stood under the name
// stays as it was, and the caller hears why.

#include "tools/BinaryFile.h"

#include <QBuffer>
#include <QPdfWriter>

#include <filesystem>

class PdfInMemory {
 public:
  PdfInMemory();
  PdfInMemory(const PdfInMemory&) = delete;
  PdfInMemory& operator=(const PdfInMemory&) = delete;

  // What the document is painted on.
  QPdfWriter& Writer() { return writer_; }
  const QPdfWriter& Writer() const { return writer_; }

  // True once a painter has begun on Writer(): there is a document to write.
  bool Begun() const { return !bytes_.data().isEmpty(); }

  // The document as painted so far; whole once the painter on Writer() has
  // ended.
  const QByteArray& Bytes() const { return bytes_.data(); }

  // Once the painter on Writer() has ended: writes the document into file
  // as a whole (Tools::SaveFileSafely). Ok, or why not, with the errno of
  // the step that failed in failure.
  Tools::FileResult SaveAs(const std::filesystem::path& file, int* failure = nullptr) const;

 private:
  QBuffer bytes_;  // declared before the writer, which writes into it
  QPdfWriter writer_;
};
