#pragma once

#include "qt/pdf_file.h"
#include "qt/typesetter.h"

namespace plov {

/// Embeds a face for texts written in big-endian UTF-16, and returns the font's object. It knows the characters
/// that were set so far.
int embedFont(PdfFile& file, const Face& face);

/// Big-endian UTF-16 in hexadecimal, between "<" and ">".
std::string hexString(QStringView text);

} // namespace plov
