// The binary form of the module's own temporary files. They never leave the machine, so its byte order is theirs.
#pragma once

#include "runtime/failure.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace plov {

// Appends the value's memory as it lies, with no tag or size, so the reader must take the same
// types in the same order.
template <class T>
requires std::is_trivially_copyable_v<T>
void putBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A 32-bit length goes before the characters: "ab" takes six bytes.
inline void putBytes(std::string& bytes, const Text& text) {
    putBytes(bytes, static_cast<std::uint32_t>(text.size()));
    bytes += text;
}

class ByteReader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit ByteReader(std::string_view bytes) : rest_{bytes} {}

    template <class T>
    T take() {
        if constexpr (std::is_same_v<T, Text>) {
            return Text{next(take<std::uint32_t>())};
        } else {
            T value;
            // Copied out, because the value may start at an unaligned position.
            std::memcpy(&value, next(sizeof value).data(), sizeof value);
            return value;
        }
    }

private:
    std::string_view next(std::size_t count) {
        // Without this check substr would quietly shorten the part, and `take` would copy past its
        // end.
        if (count > rest_.size()) throw Failure{"Un archivo temporal del informe está incompleto"};
        const std::string_view part = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return part;
    }

    std::string_view rest_;
};

} // namespace plov
