#pragma once

#include "workbook/zip_archive.h"

#include <vector>

#include <pugixml.hpp>

namespace plov {

Failure damagedWorkbook(const Path& file);

/// An XML entry of a workbook. The file may come from anywhere, so its size and depth are bounded.
class XmlPart {
public:
    XmlPart(ZipArchive& archive, Text entry);

    const Text& entry() const { return entry_; }
    pugi::xml_node root() const { return document_.document_element(); }
    void putInto(ZipArchive& archive) const;

private:
    Text entry_;
    pugi::xml_document document_;
};

// Some programs write <x:row> for <row>: these go by the name without its prefix.

TextView localName(const char* name);
pugi::xml_node childNamed(pugi::xml_node parent, TextView name);
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, TextView name);

/// A new element with its parent's prefix; the last child unless `before` is given.
pugi::xml_node addChild(pugi::xml_node parent, TextView name, pugi::xml_node before = {});

void setAttribute(pugi::xml_node node, const char* name, const Text& value);

} // namespace plov
