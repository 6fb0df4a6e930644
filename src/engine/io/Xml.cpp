/*
 * Reads, edits and prints XML through handles that pair a pugixml node with its shared document.
 * `parse`, `create` and `copy` each make a new document, while searches and insertions return
 * handles that share the present one. Writing methods are const because they change the document,
 * not which element the handle names.
 */
#include "engine/io/Xml.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>

#include "engine/core/Numbers.h"

namespace quintara {
namespace {

/// Printing indents each element by its depth, so absurd nesting would swell a small document.
struct DepthCheck : pugi::xml_tree_walker {
    // The root element has depth 0, so depths 0 to 63 pass.
    static constexpr int kMaxDepth = 64;
    // False stops the walk and makes `traverse` return false, which `parse` turns into a failure.
    bool for_each(pugi::xml_node& /*node*/) override { return depth() < kMaxDepth; }
};

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml may hand over its output in several pieces, so they are appended.
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

Result<Xml> Xml::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // pugixml parses a copy of the buffer, so `text` need not outlive this call.
    const auto parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return Failure{fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    if (DepthCheck check; !document->traverse(check)) return Failure{"Elements are nested too deeply"};
    const pugi::xml_node root = document->document_element();
    return Xml(std::move(document), root);
}

Xml Xml::create(const char* rootName) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_node root = document->append_child(rootName);
    return {std::move(document), root};
}

int Xml::getInt(const char* attribute) const {
    return parseInt(node_.attribute(attribute).value());
}

std::int64_t Xml::getInt64(const char* attribute) const {
    return parseInt64(node_.attribute(attribute).value());
}

bool Xml::getFlag(const char* attribute) const {
    // A missing attribute gives an empty string, not null, so the comparison needs no check.
    return std::strcmp(node_.attribute(attribute).value(), "true") == 0;
}

double Xml::getReal(const char* attribute) const {
    const double value = node_.attribute(attribute).as_double();
    // Text such as "inf", "nan" or "1e999" reads as 0, which keeps such values out of later
    // arithmetic.
    return std::isfinite(value) ? value : 0;
}

void Xml::set(const char* attribute, const std::string& value) const {
    pugi::xml_attribute target = node_.attribute(attribute);
    // Added only when missing, so that setting twice leaves one attribute.
    if (!target) target = node_.append_attribute(attribute);
    target.set_value(value.c_str());
}

void Xml::increase(const char* attribute, int amount) const {
    set(attribute, saturatingAdd(getInt(attribute), amount));
}

void Xml::setText(const std::string& text) const {
    node_.text().set(text.c_str());
}

Xml Xml::find(const char* name, const char* attribute, const std::string& value) const {
    return {document_, node_.find_child_by_attribute(name, attribute, value.c_str())};
}

std::vector<Xml> Xml::children(const char* name) const {
    std::vector<Xml> found;
    // pugixml lists text nodes among the children too, hence the test of the type. The result is a
    // list of its own, so callers may add or remove children while going through it.
    for (const pugi::xml_node child : node_.children()) {
        if (child.type() == pugi::node_element && (!name || std::strcmp(child.name(), name) == 0)) {
            found.push_back({document_, child});
        }
    }
    return found;
}

Xml Xml::append(const char* name) const {
    return {document_, node_.append_child(name)};
}

Xml Xml::appendCopy(const Xml& element) const {
    return {document_, node_.append_copy(element.node_)};
}

// Gives a null handle if `after` is not a child of this element.
Xml Xml::insertCopy(const Xml& element, const Xml& after) const {
    return {document_,
            after ? node_.insert_copy_after(element.node_, after.node_) : node_.prepend_copy(element.node_)};
}

void Xml::removeChildren(const char* name) const {
    while (node_.remove_child(name)) {}
}

Xml Xml::copy() const {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_node root = document->append_copy(node_);
    return {std::move(document), root};
}

std::string Xml::toFileText() const {
    StringWriter writer;
    writer.text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    node_.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // Drops the line feed that ends the printed element. A null handle prints nothing, and there
    // this would eat the declaration's own line feed.
    if (node_) writer.text.pop_back();
    // A member of a local is not moved by itself, so without the move the text would be copied.
    return std::move(writer.text);
}

}  // namespace quintara
