/*
 * Reads and writes a window's placement under one settings key and fixes a restored placement so
 * that the window can be seen. RestorePlacement starts from the window's current values and
 * overrides only those stored as 32-bit integers. PlaceOnScreens then adjusts the result for the
 * screens that exist now.
 */
#include "app/FormPlace.h"

#include <algorithm>
#include <optional>

namespace vlm {

namespace {

// The sums are done in 64 bits so Left + Width cannot overflow int32; the right and bottom edges
// are excluded, so touching screens never share a point.
bool Contains(const TScreenArea& screen, std::int64_t x, std::int64_t y) {
    return x >= screen.Left && y >= screen.Top && x < std::int64_t{screen.Left} + screen.Width &&
           y < std::int64_t{screen.Top} + screen.Height;
}

} // namespace

TPlacement PlaceOnScreens(TPlacement p, const std::vector<TScreenArea>& screens) {
    if (p.WindowState == TWindowState::Minimized)
        p.WindowState = TWindowState::Normal;
    p.Width = std::max(p.Width, kPlacementMinWidth);
    p.Height = std::max(p.Height, kPlacementMinHeight);
    // With no screen list there is nothing to test against, so only the state and minimum-size
    // rules apply.
    if (screens.empty())
        return p;
    // Example: Left -1900, Width 800 gives centreX -1500, which lies on no screen starting at 0,
    // so the window moves.
    const std::int64_t centreX = std::int64_t{p.Left} + p.Width / 2;
    const std::int64_t centreY = std::int64_t{p.Top} + p.Height / 2;
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const TScreenArea& s) { return Contains(s, centreX, centreY); }))
        return p;
    const TScreenArea& primary = screens.front();
    // The limit is the primary's size but never below the minimum. A 1600-wide window on a
    // 1024-wide primary becomes 1024 wide; the next line then puts Left at primary.Left, because
    // (1024 - 1024) / 2 is 0.
    p.Width = std::min(p.Width, std::max(primary.Width, kPlacementMinWidth));
    p.Height = std::min(p.Height, std::max(primary.Height, kPlacementMinHeight));
    p.Left = primary.Left + (primary.Width - p.Width) / 2;
    p.Top = primary.Top + (primary.Height - p.Height) / 2;
    return p;
}

void TFormPlace::SavePlacement(const TPlacement& w) {
    store_.Write(regKey_, "_left", w.Left);
    store_.Write(regKey_, "_top", w.Top);
    store_.Write(regKey_, "_width", w.Width);
    store_.Write(regKey_, "_height", w.Height);
    store_.Write(regKey_, "_windowstate", static_cast<std::int32_t>(w.WindowState));
}

TPlacement TFormPlace::RestorePlacement(const TPlacement& current) {
    if (!store_.KeyExists(regKey_))
        store_.CreateKey(regKey_);
    // A value that is missing or not an int32 gives nothing, so the current value stays.
    auto read = [&](const char* name) -> std::optional<std::int32_t> {
        const auto v = store_.Read(regKey_, name);
        if (const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr)
            return *i;
        return std::nullopt;
    };
    TPlacement p = current;
    // Only 0, 1 and 2 map to TWindowState; any other stored number is ignored.
    if (const auto s = read("_windowstate"); s && *s >= 0 && *s <= 2)
        p.WindowState = static_cast<TWindowState>(*s);
    if (const auto v = read("_left"))
        p.Left = *v;
    if (const auto v = read("_width"))
        p.Width = *v;
    if (const auto v = read("_height"))
        p.Height = *v;
    if (const auto v = read("_top"))
        p.Top = *v;
    return p;
}

} // namespace vlm
