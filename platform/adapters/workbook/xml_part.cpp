/*
 * Loads one archive entry as a pugixml tree and writes it back as an entry. XmlPart refuses input
 * that is too large before parsing it, and trees that are too deep or have a document type
 * afterwards. The helpers find and add elements by local name, so "x:row" is treated like "row".
 */
#include "workbook/xml_part.h"

#include <algorithm>

namespace plov {
namespace {

/// Tags and attributes are what takes memory. This is room for some four million cells.
constexpr std::ptrdiff_t mostMarks = 32'000'000;
constexpr int deepest = 100;

/// The library frees elements recursively. A document type could define entities, and no workbook has one.
struct PlainTree : pugi::xml_tree_walker {
    // Returning false stops the walk and makes traverse return false, which the constructor
    // reports as a damaged workbook.
    bool for_each(pugi::xml_node& node) override { return depth() < deepest && node.type() != pugi::node_doctype; }
};

struct StringWriter : pugi::xml_writer {
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

    void write(const void* data, std::size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

} // namespace

Failure damagedWorkbook(const Path& file) {
    return Failure{"No se pudo abrir el archivo " + file.string() + ": está dañado o no es un libro .xlsx"};
}

XmlPart::XmlPart(ZipArchive& archive, Text entry) : entry_{std::move(entry)} {
    std::string bytes;
    archive.read(entry_, [&](std::string_view piece) { bytes += piece; });
    // Each element has a "<" and each attribute a "=", so this count limits the tree before any of
    // it is built.
    if (std::ranges::count_if(bytes, [](char byte) { return byte == '<' || byte == '='; }) > mostMarks)
        throw tooLarge(archive.path());
    // Text made of spaces alone is kept, since it may be a cell's content. The document type is
    // parsed so that PlainTree can see it, and the declaration is skipped because StringWriter
    // begins with its own.
    constexpr unsigned options = (pugi::parse_full | pugi::parse_ws_pcdata) & ~pugi::parse_declaration;
    PlainTree check;
    if (!document_.load_buffer(bytes.data(), bytes.size(), options) || !document_.traverse(check))
        throw damagedWorkbook(archive.path());
}

void XmlPart::putInto(ZipArchive& archive) const {
    StringWriter writer;
    document_.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    archive.put(entry_, std::move(writer.bytes));
}

TextView localName(const char* name) {
    const TextView whole = name;
    // Without a colon, npos + 1 is 0 and the name comes back whole.
    return whole.substr(whole.find(':') + 1);
}

pugi::xml_node childNamed(pugi::xml_node parent, TextView name) {
    return parent.find_child([&](pugi::xml_node child) { return localName(child.name()) == name; });
}

std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, TextView name) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : parent)
        if (localName(child.name()) == name) found.push_back(child);
    return found;
}

pugi::xml_node addChild(pugi::xml_node parent, TextView name, pugi::xml_node before) {
    const TextView parentName = parent.name();
    // The child takes its parent's prefix: "c" under "x:row" becomes "x:c", and so stays in the
    // same namespace.
    const Text whole = Text{parentName.substr(0, parentName.find(':') + 1)} + Text{name};
    const pugi::xml_node child =
        before.empty() ? parent.append_child(whole.c_str()) : parent.insert_child_before(whole.c_str(), before);
    if (child.empty()) throw std::bad_alloc{};
    return child;
}

void setAttribute(pugi::xml_node node, const char* name, const Text& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

} // namespace plov
