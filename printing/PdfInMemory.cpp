/*
 * Pairs a QPdfWriter with the QBuffer it writes into, and saves the buffered bytes whole through
 * Tools::SaveFileSafely.
 */
#include "printing/PdfInMemory.h"

#include <string_view>

PdfInMemory::PdfInMemory() : writer_(&bytes_) { bytes_.open(QIODevice::WriteOnly); }

Tools::FileResult PdfInMemory::SaveAs(const std::filesystem::path& file, int* failure) const {
  const QByteArray& bytes = Bytes();
  return Tools::SaveFileSafely(
      file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), failure);
}
