// An existing .xlsx file. Only the entries that must change are rewritten; the others are carried over byte for byte.
#include "workbook/xlsx_workbook.h"

#include "workbook/worksheet.h"

#include <algorithm>
#include <set>

namespace plov {
namespace {

/// What a part of the package points to.
class Relationships : public XmlPart {
public:
    // For "xl/workbook.xml" this reads "xl/_rels/workbook.xml.rels", and for an empty path the
    // package's own "_rels/.rels".
    Relationships(ZipArchive& archive, const Path& owner)
        : XmlPart{archive, owner.parent_path() / "_rels" / (owner.filename().string() + ".rels")},
          folder_{owner.parent_path()} {}

    std::vector<pugi::xml_node> ofKind(const Text& kind) const {
        std::vector<pugi::xml_node> links = childrenNamed(root(), "Relationship");
        // The type is a long URI of which the last segment is compared, so its prefix may differ
        // between workbooks.
        std::erase_if(links,
                      [&](auto link) { return !TextView{link.attribute("Type").value()}.ends_with('/' + kind); });
        return links;
    }

    Text targetOf(pugi::xml_node link) const {
        // Under "xl", the target "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". A
        // target that starts with a slash replaces the folder, and relative_path then removes the
        // slash, as entry names have none.
        return (folder_ / link.attribute("Target").value()).lexically_normal().relative_path();
    }

private:
    Path folder_;
};

Text mainEntry(ZipArchive& archive) {
    // The first use of the archive, ahead of the read of any entry.
    archive.verify();
    const Relationships package{archive, {}};
    const auto links = package.ofKind("officeDocument");
    if (links.empty()) throw damagedWorkbook(archive.path());
    return package.targetOf(links.front());
}

class XlsxWorkbook : public Workbook {
public:
    explicit XlsxWorkbook(const Path& file) : archive_{file, ZipArchive::Mode::Existing} {}

    void set(CellPosition cell, const Value& value) override { sheet_.set(cell, value); }

    void save() override {
        replaceFile(archive_.path(), [&](const Path& temporary) {
            writeFile(temporary, asOpened_);
            ZipArchive copy{temporary, ZipArchive::Mode::Existing};
            sheet_.putInto(copy);
            recalculateOnOpening(copy);
            if (sheet_.lostAFormula()) dropCalculationChain(copy);
            copy.commit();
        });
    }

private:
    /// When a chart was showing, the first sheet of cells.
    Text activeSheet() const {
        // The keys point into the tree of links_, which outlives this map.
        std::map<TextView, Text> entries;
        for (const pugi::xml_node link : links_.ofKind("worksheet"))
            entries.emplace(link.attribute("Id").value(), links_.targetOf(link));
        const int active =
            childNamed(childNamed(book_.root(), "bookViews"), "workbookView").attribute("activeTab").as_int();
        Text chosen;
        int tab = 0;
        for (const pugi::xml_node sheet : childrenNamed(childNamed(book_.root(), "sheets"), "sheet")) {
            // The link's attribute carries a namespace prefix that may vary, as in "r:id", so it
            // is matched by its local name.
            const auto id = sheet.find_attribute([](auto attribute) { return localName(attribute.name()) == "id"; });
            const auto found = entries.find(id.value());
            // Tabs are counted for chart sheets too, though these have no entry here. With a
            // chart, A and B, active tab 2 picks A and then replaces it by B; active tab 0 is the
            // chart, so A stays.
            if ((tab++ == active || chosen.empty()) && found != entries.end()) chosen = found->second;
        }
        if (chosen.empty()) throw damagedWorkbook(archive_.path());
        return chosen;
    }

    void recalculateOnOpening(ZipArchive& copy) {
        pugi::xml_node settings = childNamed(book_.root(), "calcPr");
        if (settings.empty()) {
            pugi::xml_node previous;
            // The schema fixes the order of these elements, and calcPr must follow the last one
            // present. If nothing comes after that one, addChild appends.
            for (const char* name : {"sheets", "functionGroups", "externalReferences", "definedNames"})
                if (const pugi::xml_node found = childNamed(book_.root(), name)) previous = found;
            settings = addChild(book_.root(), "calcPr", previous.next_sibling());
        }
        setAttribute(settings, "fullCalcOnLoad", "1");
        book_.putInto(copy);

        // Not every program obeys that setting.
        std::set<Text> done{sheetEntry_};
        for (const pugi::xml_node link : links_.ofKind("worksheet")) {
            // The edited sheet counts as done from the start: archive_ still holds its old
            // content, which would overwrite what sheet_ has just put into the copy.
            if (!done.insert(links_.targetOf(link)).second) continue;
            if (const XmlPart other{archive_, links_.targetOf(link)}; forgetResults(other)) other.putInto(copy);
        }
    }

    /// A chain that lists a cell without a formula makes the workbook count as damaged; a missing one is rebuilt.
    void dropCalculationChain(ZipArchive& copy) {
        const auto chains = links_.ofKind("calcChain");
        if (chains.empty()) return;
        // Taken before the link is removed, because the name is read from it.
        const Text entry = links_.targetOf(chains.front());
        copy.remove(entry);
        links_.root().remove_child(chains.front());
        links_.putInto(copy);
        const XmlPart types{archive_, "[Content_Types].xml"};
        // The entry, its link and its content type go together, so that nothing names an entry
        // that is gone. Part names here start with a slash, unlike entry names.
        types.root().remove_child(types.root().find_child_by_attribute("PartName", ('/' + entry).c_str()));
        types.putInto(copy);
    }

    // These members must stay in this order, as each initializer reads earlier ones: the archive
    // gives the book, the book its links, both the active sheet's entry, and that entry the sheet.
    ZipArchive archive_;
    XmlPart book_{archive_, mainEntry(archive_)};
    Relationships links_{archive_, book_.entry()};
    Text sheetEntry_ = activeSheet();
    Worksheet sheet_{archive_, sheetEntry_};
    std::string asOpened_ = readFile(archive_.path());
};

} // namespace

std::unique_ptr<Workbook> openXlsx(const Path& file) {
    return std::make_unique<XlsxWorkbook>(file);
}

} // namespace plov
