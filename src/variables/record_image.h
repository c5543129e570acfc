// A row as bytes: its fields one after the other, as the dictionary VRH lists them. See docs/formats/variables.md.
#pragma once

#include "dictionary/tables.h"

#include <map>

namespace plov::variables {

/// The first `count` arguments of "name(a,b,...)", each exactly as written. One that is missing, or that nothing
/// closes, is empty.
std::vector<Text> argumentsOf(TextView text, std::size_t count);

enum class StoredType { None, Long, Real, String, Byte, Short, Packed };

/// A stored value as text; empty when the bytes are no value of the type. `places` are those of a packed decimal.
Text O_TIPCAMPO(StoredType type, std::size_t places, std::string_view bytes);

struct ImageField {
    StoredType type = StoredType::None;
    std::size_t offset = 0, size = 0, places = 0;
    bool isDate = false;

    /// Of a text that runs past the image's end, what there is; of such a number, nothing.
    Text in(std::string_view image) const;
};

class ImageLayout {
public:
    /// The dictionary rows of one table, in their order.
    explicit ImageLayout(const std::vector<KAVEL::VRH>& rows);

    /// By its whole name in any letter case. A field that the table lacks is empty in every image.
    ImageField field(TextView name) const;

private:
    std::map<Text, ImageField> fields_;
};

} // namespace plov::variables
