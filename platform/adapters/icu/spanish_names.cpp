/*
 * Orders names by ICU's rules for "es", in two forms that have to agree: a direct comparison, and
 * a key whose bytes compare in the same order. Both let the names' own bytes decide where the
 * collator sees no difference, so only identical names tie. Errors from ICU and texts too long for
 * its 32-bit lengths surface as a Failure.
 */
#include "icu/spanish_names.h"

#include "runtime/failure.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unicode/uversion.h>

#include <array>
#include <limits>

namespace plov {
namespace {

using Collator = std::unique_ptr<UCollator, decltype(&ucol_close)>;

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw Failure{Text{"No se pudo ordenar por nombre: "} + u_errorName(status)};
}

Collator spanishCollator() {
    UErrorCode status = U_ZERO_ERROR;
    Collator collator{ucol_open("es", &status), ucol_close};
    check(status);
    return collator;
}

// A negative length would tell ICU to look for a terminating 0, and a plain cast can give one:
// 4294967295 becomes -1.
int32_t lengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw Failure{"No se pudo ordenar por nombre: el texto es demasiado largo"};
    return static_cast<int32_t>(size);
}

/// Malformed bytes become U+FFFD, as they do for ucol_strcollUTF8.
std::u16string utf16(TextView text) {
    // One unit a byte is enough room: "ñ" takes two bytes and one unit, a four-byte character two
    // units.
    std::u16string units(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), lengthOf(units.size()), &length, text.data(), lengthOf(text.size()), 0xFFFD,
                         nullptr, &status);
    // Text that fills the buffer exactly, such as "Ana", leaves only a warning about the
    // terminator, which check lets pass.
    check(status);
    units.resize(static_cast<std::size_t>(length));
    return units;
}

class SpanishNames final : public NameOrder {
public:
    int compare(TextView first, TextView second) const override {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult order = ucol_strcollUTF8(collator_.get(), first.data(), lengthOf(first.size()),
                                                        second.data(), lengthOf(second.size()), &status);
        check(status);
        return order != UCOL_EQUAL ? order : first.compare(second);
    }

    // ICU's key ends in its only 0 byte, so the name after it counts only where the collator holds two names equal.
    Text key(TextView name) const override {
        const std::u16string units = utf16(name);
        // A first guess: three units get 28 bytes. ICU answers with the size it needs even when
        // that is more, and the second write then has the room.
        Text key(4 * units.size() + 16, '\0');
        const auto write = [&] {
            return static_cast<std::size_t>(ucol_getSortKey(collator_.get(), units.data(), lengthOf(units.size()),
                                                            reinterpret_cast<uint8_t*>(key.data()),
                                                            lengthOf(key.size())));
        };
        const std::size_t size = write();
        if (size == 0) throw Failure{"No se pudo ordenar por nombre: " + Text{name}};
        if (size > key.size()) {
            key.resize(size);
            write();
        }
        key.resize(size);
        return key += name;
    }

private:
    Collator collator_ = spanishCollator();
};

} // namespace

std::unique_ptr<NameOrder> spanishNames() {
    return std::make_unique<SpanishNames>();
}

Text spanishNamesVersion() {
    UVersionInfo version;
    // The temporary collator lives to the end of this statement, and the version is copied out of
    // it.
    ucol_getVersion(spanishCollator().get(), version);
    std::array<char, U_MAX_VERSION_STRING_LENGTH> written{};
    u_versionToString(version, written.data());
    return written.data();
}

} // namespace plov
