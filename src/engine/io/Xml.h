#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace quintara {

/// A handle to an element of an XML document. Copies name the same element, and any handle keeps its
/// whole document alive. A null handle, as a failed search gives, reads as empty and ignores writes.
class Xml {
public:
    Xml() = default;

    /// The root element of a UTF-8 document, which may be nested 64 deep at most.
    static Result<Xml> parse(std::string_view text);
    /// The root element of a new document.
    static Xml create(const char* rootName);

    explicit operator bool() const { return !node_.empty(); }
    bool operator==(const Xml& other) const { return node_ == other.node_; }
    std::string name() const { return node_.name(); }

    /// A missing attribute reads as "", 0 and false; only the exact text "true" is true.
    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    std::string get(const char* attribute) const { return node_.attribute(attribute).value(); }
    int getInt(const char* attribute) const;
    std::int64_t getInt64(const char* attribute) const;
    bool getFlag(const char* attribute) const;
    double getReal(const char* attribute) const;

    void set(const char* attribute, const std::string& value) const;
    void set(const char* attribute, std::int64_t value) const { set(attribute, std::to_string(value)); }
    void setFlag(const char* attribute, bool value) const { set(attribute, value ? "true" : "false"); }
    /// Raises a number by `amount`, or lowers it, stopping at the ends of an int.
    void increase(const char* attribute, int amount) const;
    void remove(const char* attribute) const { node_.remove_attribute(attribute); }

    std::string text() const { return node_.text().get(); }
    void setText(const std::string& text) const;

    /// The first child element of that name, and the first whose `attribute` is exactly `value`.
    Xml child(const char* name) const { return {document_, node_.child(name)}; }
    Xml find(const char* name, const char* attribute, const std::string& value) const;
    /// The child elements of that name, or all of them, in document order.
    std::vector<Xml> children(const char* name = nullptr) const;

    Xml append(const char* name) const;
    /// These add a copy of an element of any document: last, or right after the child `after` (first if
    /// null).
    Xml appendCopy(const Xml& element) const;
    Xml insertCopy(const Xml& element, const Xml& after) const;
    /// Removes every child of that name. Handles to those children must not be used afterwards.
    void removeChildren(const char* name) const;

    /// This element as the root of a document of its own.
    Xml copy() const;
    /// The bytes of a file: the declaration, a line feed, and this element indented, with nothing after it.
    std::string toFileText() const;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<pugi::xml_document> document_;
    mutable pugi::xml_node node_;
};

}  // namespace quintara
