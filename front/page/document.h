#pragma once
// Elements of the page's document: found by id or made, placed, moved and
// removed, with their text, attributes and classes. An Element is a light
// handle; two handles of the same node compare equal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

class Element {
 public:
  explicit Element(int32_t node) : node_(node) {}
  int32_t node() const { return node_; }
  bool operator==(const Element& other) const { return node_ == other.node_; }

  std::string text() const;  // textContent
  void setText(std::string_view text);
  std::optional<std::string> attribute(std::string_view name) const;
  void setAttribute(std::string_view name, std::string_view value);
  void removeAttribute(std::string_view name);
  bool hasClass(std::string_view name) const;
  void addClass(std::string_view name);
  void removeClass(std::string_view name);
  void toggleClass(std::string_view name, bool on);
  // The boolean "hidden" attribute.
  bool hidden() const { return attribute("hidden").has_value(); }
  void setHidden(bool on) { on ? setAttribute("hidden", "") : removeAttribute("hidden"); }

  // Children, for containers that collect lines of text (the live region,
  // the transcript). The new child is not registered as a handle, so a
  // container can take any number of lines.
  void appendTextChild(std::string_view tag, std::string_view text);
  int32_t childCount() const;  // element children only
  void removeFirstChild();     // nothing when there is none
  void removeChildren();
  // Scrolls the element's own content to its end (scrollTop = scrollHeight).
  void scrollToEnd();

  // The tree. A made element stays outside the document until it is
  // appended to one inside it.
  std::string tag() const;  // lower case: "button"
  void append(Element child);  // moves child from wherever it was
  void remove();               // from its parent; nothing when it has none
  std::optional<Element> parent() const;
  std::vector<Element> children() const;  // element children, in order
  bool contains(Element other) const;     // other is this element or inside it
  bool connected() const;                 // inside the document

 private:
  int32_t node_;
};

std::optional<Element> getElementById(std::string_view id);

// A new element of that tag, outside the document.
Element createElement(std::string_view tag);
// document.body
Element documentBody();
// Lets go of an element the game has removed and will not use again, with
// the listeners it holds. Its handle must not be used afterwards.
void releaseElement(Element element);

// Every element that carries the attribute, in document order.
std::vector<Element> elementsWithAttribute(std::string_view name);

// document.title
std::string documentTitle();
void setDocumentTitle(std::string_view title);

// The page's query string parameter, or nothing when absent.
std::optional<std::string> queryParameter(std::string_view name);

}  // namespace page
