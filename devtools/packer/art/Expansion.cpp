/*
 * Builds a document that stands alone for one output: uses and slots give way to copies of what
 * they stand for, variables to their values, and definitions come in only when something refers to
 * them. Each copy is made with the Scope of the place where its source was written. The order in
 * run matters: the body and the animations are copied first, then the definitions they need, and
 * only when all ids are known are groups checked, elements shown or hidden, and gaps looked for.
 * An Expansion serves a single run.
 */
#include "art/Expansion.h"

#include <algorithm>
#include <set>

#include "art/Variables.h"
#include "art/Xml.h"

namespace quintara::packer {
namespace {

using Names = std::set<std::string_view>;

// On an `<art:use>` these go to the group around the copy; its other attributes become variables
// for the part.
const Names kGroupAttributes{"id", "transform", "opacity", "display", "clip-path", "mask", "filter"};
const Names kUndrawnElements{"defs", "art:picture", "art:sequence", "art:file", "art:motion"};
// Text is kept only inside these; elsewhere it is dropped, with the white space between elements.
const Names kTextElements{"text", "tspan", "textPath", "style"};
// A chain of uses this deep is taken for a part that contains itself, which would otherwise never
// end.
constexpr int kDeepestUse = 32;

/// Where an element was written, and what it can see from there.
struct Scope {
    // References without a file name are looked up in this drawing, and relative file names start
    // from its folder.
    const Drawing* drawing;
    Variables variables;
    int depth = 0;
    pugi::xml_node use;                 ///< The `<art:use>` whose children fill a slot here.
    std::shared_ptr<const Scope> user;  ///< The scope of those children.
};
using ScopePtr = std::shared_ptr<const Scope>;

/// The ids that an element's own attributes, or a style sheet's text, refer to.
std::vector<std::string> referencesOf(pugi::xml_node node) {
    std::vector<std::string> ids;
    const auto addUrls = [&](std::string_view text) {
        constexpr std::string_view kOpening = "url(#";
        // Each round cuts the text behind the opening it found, so "url(#a) url(#b)" gives a and
        // then b.
        for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
            text.remove_prefix(at + kOpening.size());
            ids.emplace_back(text.substr(0, text.find(')')));
        }
    };
    addUrls(node.value());
    for (pugi::xml_attribute attribute : node.attributes()) {
        // The ending covers both "href" and "xlink:href". An empty value has a closing zero to
        // compare with, so it is passed over.
        if (std::string_view(attribute.name()).ends_with("href") && attribute.value()[0] == '#') {
            ids.emplace_back(attribute.value() + 1);
        }
        addUrls(attribute.value());
    }
    return ids;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

class Expansion {
public:
    Expansion(Library& library, pugi::xml_document& result) : library_(library), result_(result) {}

    void run(const Drawing& drawing, pugi::xml_node output) {
        Scope outer{&drawing, Variables(library_.ramps())};
        for (pugi::xml_attribute attribute : output.attributes()) {
            // Variables are set in the order of the attributes, so a value can use those written
            // before it.
            outer.variables.set(attribute.name(), outer.variables.substitute(attribute.value()));
        }
        const auto scope = std::make_shared<const Scope>(std::move(outer));

        svg_ = result_.append_child("svg");
        defs_ = svg_.append_child("defs");
        copyAttributes(drawing.root(), svg_, *scope);
        // The first offer of an id wins. The drawing's own definitions therefore come before any
        // part is copied, and the library's gradients, offered last, only fill what is still free.
        offerDefinitionsOf(scope);
        copyChildren(drawing.root(), svg_, scope);
        copyAnimations(output, scope);

        for (pugi::xml_node gradient : library_.gradients().children()) {
            offered_.try_emplace(gradient.attribute("id").value(), gradient, scope);
        }
        // The ids of the body must be known first, or a definition could be brought in under an id
        // that is already there.
        noteIds(svg_);
        // Covers the animations beside the svg element too, so a reference among their values also
        // brings its definition.
        for (pugi::xml_node node : result_.children()) bringDefinitionsFor(node);

        checkAnimatedGroups(output, *scope);
        // Comes before the last check, so that what is hidden here is gone and need not be
        // complete.
        showAndHide(output, *scope);
        for (pugi::xml_node node : result_.children()) checkComplete(node);
    }

private:
    static void copyAttributes(pugi::xml_node source, pugi::xml_node target, const Scope& scope) {
        for (pugi::xml_attribute attribute : source.attributes()) {
            setAttribute(target, attribute.name(), scope.variables.substitute(attribute.value()));
        }
    }

    void copyChildren(pugi::xml_node source, pugi::xml_node target, const ScopePtr& scope) {
        for (pugi::xml_node child : source.children()) {
            // The definitions inside a part stay there, since they may use its variables.
            const bool partDefinitions = isElement(child, "defs") && source != scope->drawing->root();
            if (partDefinitions || !kUndrawnElements.contains(child.name())) copy(child, target, scope);
        }
    }

    void copy(pugi::xml_node source, pugi::xml_node parent, const ScopePtr& scope) {
        if (source.type() != pugi::node_element) {
            if (!kTextElements.contains(parent.name())) return;
            parent.append_child(pugi::node_pcdata)
                .set_value(scope->variables.substitute(source.value()).c_str());
        } else if (isElement(source, "art:use")) {
            copyPart(source, parent, scope);
        } else if (isElement(source, "art:slot")) {
            // The children are copied in the scope of their user: file names start from the user's
            // drawing, and a slot among them means the user's own slot. Outside a use there are no
            // children to copy, and the slot leaves nothing.
            copyChildren(scope->use, parent, scope->user);
        } else if (std::string_view(source.name()).starts_with("art:")) {
            fail("{}: <{}> does not belong here", scope->drawing->placeOf(source), source.name());
        } else {
            pugi::xml_node element = parent.append_child(source.name());
            copyAttributes(source, element, *scope);
            copyChildren(source, element, scope);
        }
    }

    /// What an `<art:use>` names, and the scope inside it.
    std::pair<pugi::xml_node, ScopePtr> follow(pugi::xml_node use, const Scope& scope) {
        const std::string href = scope.variables.substitute(use.attribute("href").value());
        const auto refuse = [&](std::string_view why) {
            fail("{}: href=\"{}\" {}", scope.drawing->placeOf(use), href, why);
        };
        const std::size_t hash = href.find('#');
        if (hash == href.npos) refuse("needs the form file.svg#id or #id");
        if (scope.depth == kDeepestUse) refuse("uses itself");
        // In "fish/body.svg", the reference "eyes.svg#left" opens "fish/eyes.svg" and finds "left"
        // there.
        const fs::path file = scope.drawing->path().parent_path() / href.substr(0, hash);
        if (hash > 0 && !fs::exists(file)) refuse("names no file");
        const Drawing& drawing = hash == 0 ? *scope.drawing : library_.open(file);
        const pugi::xml_node part = drawing.find(href.substr(hash + 1));
        if (!part) refuse("names no element of " + drawing.path().string());

        // A copy, so the variables of this use do not reach its neighbours. The values are worked
        // out in the outer scope, so the attributes of one use cannot see each other.
        auto user = std::make_shared<Scope>(scope);
        for (pugi::xml_attribute attribute : use.attributes()) {
            if (kGroupAttributes.contains(attribute.name())) continue;
            user->variables.set(attribute.name(), scope.variables.substitute(attribute.value()));
        }
        return {part,
                std::make_shared<const Scope>(Scope{&drawing, user->variables, scope.depth + 1, use, user})};
    }

    void copyPart(pugi::xml_node use, pugi::xml_node parent, const ScopePtr& scope) {
        pugi::xml_node group = parent.append_child("g");
        for (pugi::xml_attribute attribute : use.attributes()) {
            if (!kGroupAttributes.contains(attribute.name())) continue;
            setAttribute(group, attribute.name(), scope->variables.substitute(attribute.value()));
        }
        // Left for checkComplete, which lets it pass in a hidden element.
        if (const auto href = scope->variables.substitute(use.attribute("href").value());
            Variables::firstUnset(href)) {
            return setAttribute(group, "href", href);
        }

        const auto [part, inside] = follow(use, *scope);
        // Offered before the part is copied, so these definitions go ahead of those from parts
        // nested in it.
        offerDefinitionsOf(inside);
        copy(part, group, inside);
        // Were both to keep the same id, an animation would move the part twice.
        if (std::string_view(group.attribute("id").value()) == part.attribute("id").value()) {
            group.first_child().remove_attribute("id");
        }
        if (isElement(parent, "clipPath")) dissolve(group);
    }

    /// A clip path cannot hold groups: their shapes take their place, and their transform and id.
    static void dissolve(pugi::xml_node group) {
        if (!isElement(group, "g")) return;
        while (pugi::xml_node shape = group.first_child()) {
            // The group's transform stays in front, as if it were still around the shape:
            // "translate(5 0)" and "scale(2)" give "translate(5 0) scale(2)". The default changes
            // nothing.
            setAttribute(shape, "transform",
                         fmt::format("{} {}", group.attribute("transform").as_string("scale(1)"),
                                     shape.attribute("transform").value()));
            // Several shapes may get the same id this way; an animation of that group then moves
            // each of them.
            if (group.attribute("id")) setAttribute(shape, "id", group.attribute("id").value());
            // Moving the shape out is what ends the loop, and putting it before the group keeps
            // the order. A nested group has its joined transform by now and passes it on in turn.
            dissolve(group.parent().insert_move_before(shape, group));
        }
        group.parent().remove_child(group);
    }

    void copyAnimations(pugi::xml_node holder, const ScopePtr& scope) {
        for (pugi::xml_node child : holder.children()) {
            if (isElement(child, "art:animate")) {
                // Animations go beside the svg element, at the top of the document, where svgAt
                // looks for them.
                copyAttributes(child, result_.append_child(child.name()), *scope);
            } else if (isElement(child, "art:use")) {
                const auto [motion, inside] = follow(child, *scope);
                // A motion is read in a scope of its own, and may use further motions until the
                // depth limit of follow stops it.
                copyAnimations(motion, inside);
            } else if (child.type() == pugi::node_element) {
                fail("{}: <{}> cannot stand in <{}>", scope->drawing->placeOf(child), child.name(),
                     holder.name());
            }
        }
    }

    void offerDefinitionsOf(const ScopePtr& scope) {
        const bool firstUse = drawingsUsed_.insert(scope->drawing).second;
        for (pugi::xml_node defs : scope->drawing->root().children("defs")) {
            for (pugi::xml_node element : elementsWithIds(defs)) {
                // Offered anew at each use, since an id may contain variables and so differ
                // between two uses of one drawing.
                offered_.try_emplace(scope->variables.substitute(element.attribute("id").value()), element,
                                     scope);
            }
            // Nothing refers to a style sheet by id, so it is copied right away, and just once for
            // each drawing, with the variables of its first use.
            if (!firstUse) continue;
            for (pugi::xml_node style : defs.children("style")) copy(style, defs_, scope);
        }
    }

    void noteIds(pugi::xml_node root) {
        for (pugi::xml_node element : elementsWithIds(root)) ids_.insert(element.attribute("id").value());
    }

    /// New definitions go to the end of `defs_`, and are looked through in their turn.
    void bringDefinitionsFor(pugi::xml_node node) {
        for (const std::string& id : referencesOf(node)) {
            const auto offer = offered_.find(id);
            // The id is noted before the copy is made, so definitions that refer to each other do
            // not go round for ever. An unknown id is passed over here and left to checkComplete.
            if (offer == offered_.end() || !ids_.insert(id).second) continue;
            copy(offer->second.first, defs_, offer->second.second);
            noteIds(defs_.last_child());
            bringDefinitionsFor(defs_.last_child());
        }
        for (pugi::xml_node child : node.children()) bringDefinitionsFor(child);
    }

    /// A shared motion may move groups that this drawing lacks; the output's own animations may not.
    void checkAnimatedGroups(pugi::xml_node output, const Scope& scope) const {
        for (pugi::xml_node animate : output.children("art:animate")) {
            const std::string id = scope.variables.substitute(animate.attribute("group").value());
            if (!ids_.contains(id))
                fail("{}: no element has the id \"{}\"", scope.drawing->placeOf(animate), id);
        }
    }

    void showAndHide(pugi::xml_node output, const Scope& scope) {
        const auto listed = [&](const char* list) {
            auto ids = wordsOf(scope.variables.substitute(output.attribute(list).value()));
            for (const std::string& id : ids) {
                // An id that is only on offer passes: it exists in the drawing but nothing here
                // needed it, so there is nothing to show or hide.
                if (!ids_.contains(id) && !offered_.contains(id))
                    fail("{}: no element has the id \"{}\"", list, id);
            }
            return ids;
        };
        for (const std::string& id : listed("show")) {
            // Showing an element means dropping its display attribute, which may have been "none"
            // in the drawing.
            for (pugi::xml_node element : elementsWithId(svg_, id)) element.remove_attribute("display");
        }
        for (const std::string& id : listed("hide")) {
            auto elements = elementsWithId(svg_, id);
            // From the end, so that an element goes before one around it does.
            std::for_each(elements.rbegin(), elements.rend(),
                          [](pugi::xml_node element) { element.parent().remove_child(element); });
        }
    }

    /// The renderer passes over a colour or a reference that means nothing, leaving a hole in the picture.
    void checkComplete(pugi::xml_node node) const {
        // Leaves out everything inside the hidden element as well, so an optional part may lack
        // its variables until an output shows it.
        if (node.attribute("display").value() == std::string_view("none")) return;
        const auto checkSet = [&](std::string_view where, std::string_view text) {
            const auto name = Variables::firstUnset(text);
            if (name) fail("{{{}}} has no value, in <{}> {}=\"{:.60}\"", *name, node.name(), where, text);
        };
        for (pugi::xml_attribute attribute : node.attributes()) checkSet(attribute.name(), attribute.value());
        // Looks at the element's own text, such as a label or a style sheet, where a variable may
        // also be left without a value.
        checkSet("text", node.child_value());
        for (const std::string& id : referencesOf(node)) {
            if (!ids_.contains(id)) fail("<{}> refers to #{}, which is not defined", node.name(), id);
        }
        for (pugi::xml_node child : node.children()) checkComplete(child);
    }

    Library& library_;
    pugi::xml_document& result_;
    pugi::xml_node svg_;
    pugi::xml_node defs_;
    std::set<const Drawing*> drawingsUsed_;
    // The nodes still belong to their source drawings; each keeps its scope, so it can be copied
    // later with the right variables.
    std::map<std::string, std::pair<pugi::xml_node, ScopePtr>> offered_;  ///< Definitions on call, by id.
    std::set<std::string> ids_;                                           ///< Those in the result.
};

}  // namespace

void expand(Library& library, const Drawing& drawing, pugi::xml_node output, pugi::xml_document& result) {
    Expansion(library, result).run(drawing, output);
}

}  // namespace quintara::packer
