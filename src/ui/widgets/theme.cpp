/*
 * Builds each element's style and hands out fonts and skin pictures. The constructor copies a
 * built-in table and overrides the entries the skin describes. Fonts are created on first request
 * for each name, height and boldness at the current DPI, and are kept until setDpi drops them.
 * part() and drawPart() look a picture up in the skin by element and part name.
 */
#include "ui/widgets/theme.h"

#include "base/ascii_text.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_drawing.h"

namespace {

// The look of the window's elements when there is no skin to draw them from.
const std::map<std::wstring, ElementStyle, std::less<>>& builtInElements() {
  // Built once; std::less<> lets find() take a wstring_view without building a string.
  static const std::map<std::wstring, ElementStyle, std::less<>> elements = {
      {L"groupbox",
       {L"Arial", 14, false, TextAlignment::Centre, 65280, 65280, 65280, 8421504, RGB(236, 246, 236), RGB(0, 128, 0),
        false}},
      {L"toolbutton",
       {L"Arial", 14, false, TextAlignment::Centre, 32768, 65280, 65280, 8421504, RGB(20, 44, 20), RGB(0, 128, 0),
        true}},
      {L"edit",
       {L"Arial", 14, false, TextAlignment::Left, 32768, 65280, 65280, 8421504, RGB(255, 255, 255), RGB(0, 128, 0),
        false}},
      {L"checkbox",
       {L"Arial", 14, false, TextAlignment::Left, 0, 0, 0, 12632256, RGB(255, 255, 255), RGB(0, 128, 0), true}},
      {L"panel",
       {L"Arial", 12, false, TextAlignment::Centre, 0, 0, 0, 8421504, RGB(236, 246, 236), RGB(0, 128, 0), false}},
      {L"statusbar",
       {L"Arial", 12, false, TextAlignment::Centre, 0, 0, 0, 8421504, RGB(20, 44, 20), RGB(0, 128, 0), false}},
      {L"statuspanel",
       {L"Arial", 14, false, TextAlignment::Left, 65280, 65280, 65280, 8421504, RGB(20, 44, 20), RGB(0, 128, 0),
        false}},
  };
  return elements;
}

// An element as the skin describes it. Face and frame colours, which only plain
// drawing and the edit's text area use, are taken from the middle and the left
// edge of its main picture.
ElementStyle fromSkin(const Skin& skin, const SkinElement& element, const ElementStyle& plain) {
  // Face and frame start from the plain style, so an element with none of the three main parts
  // keeps those colours.
  ElementStyle style{element.font.name, element.font.height,  element.font.bold,  element.alignment,
                     element.colour,    element.activeColour, element.downColour, element.disabledColour,
                     plain.face,        plain.frame,          element.fades};
  // The first of these parts the element has gives the colours: a 40×20 "normal" picture gives the
  // face from (20, 10) and the frame from (0, 10).
  for (const char* main : {"normal", "frame", "unchecked"}) {
    const auto found = element.parts.find(main);
    if (found == element.parts.end()) continue;
    const SkinRect& rect = found->second.rect;
    style.face = skin.pixel(found->second, rect.width() / 2, rect.height() / 2);
    style.frame = skin.pixel(found->second, 0, rect.height() / 2);
    break;
  }
  return style;
}

}  // namespace

Theme::Theme(int dpi, const Skin* skin) : dpi_(dpi), skin_(skin), elements_(builtInElements()) {
  if (!skin_) return;
  for (const auto& [name, element] : skin_->description().elements) {
    const std::wstring wideName = widen(name);
    // The plain style is looked up before the insert, so a skin element missing from the built-in
    // table takes the first entry's colours.
    elements_.insert_or_assign(wideName, fromSkin(*skin_, element, this->element(wideName)));
  }
}

void Theme::setDpi(int dpi) {
  dpi_ = dpi;
  // Dropping the cache makes the next font() call create each font at the new scale.
  fonts_.clear();
}

RECT Theme::scale(int left, int top, int width, int height) const {
  // Right and bottom scale as edges, so boxes that meet stay edge to edge: at 144 DPI, (4, 2, 6,
  // 8) becomes left 6, top 3, right 15, bottom 15.
  return {scale(left), scale(top), scale(left + width), scale(top + height)};
}

const ElementStyle& Theme::element(std::wstring_view name) const {
  const auto found = elements_.find(name);
  // An unknown name gets the first entry in name order: "checkbox" in the built-in table, unless a
  // skin element sorts before it. The map is never empty, so begin() is valid.
  return found != elements_.end() ? found->second : elements_.begin()->second;
}

HFONT Theme::elementFont(std::wstring_view name) const {
  const ElementStyle& style = element(name);
  return font(style.fontName, style.fontHeight, style.bold);
}

HFONT Theme::font(const std::wstring& name, int height, bool bold) const {
  // Only a newly added entry creates its font, at the height scaled to the current DPI: -12 at 144
  // DPI becomes -18.
  auto [entry, added] = fonts_.try_emplace({name, height, bold});
  if (added) {
    entry->second = GdiObject<HFONT>(CreateFontW(scale(height), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                                 FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str()));
  }
  return entry->second.get();
}

const PicturePart* Theme::part(std::wstring_view element, std::string_view part) const {
  if (!skin_) return nullptr;
  const auto& elements = skin_->description().elements;
  // Skin element names are narrow, so the wide name is narrowed for the lookup.
  const auto found = elements.find(narrow(element));
  if (found == elements.end()) return nullptr;
  const auto foundPart = found->second.parts.find(std::string(part));
  return foundPart != found->second.parts.end() ? &foundPart->second : nullptr;
}

bool Theme::drawPart(HDC dc, std::wstring_view element, std::string_view partName, const RECT& box, BYTE alpha) const {
  const PicturePart* found = part(element, partName);
  if (found) drawPicturePart(dc, *skin_, *found, box, dpi_, alpha);
  // Reports whether the part exists, not whether drawing it succeeded.
  return found != nullptr;
}
