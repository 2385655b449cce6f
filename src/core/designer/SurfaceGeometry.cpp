/*
 * Computes what the designer surface shows: grid snapping, the surface height from the lowest
 * painted element, colours from page and option values, and grid lines. ContentHeight reads
 * positions through ReadDimension and ParseWholeNumber and asks ClassPaints which classes count.
 */
#include "designer/SurfaceGeometry.h"

#include "common/StringTools.h"
#include "designer/HtmlColor.h"

#include <charconv>
#include <cmath>

namespace vlm {

bool ParseWholeNumber(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but not a plus, so one leading "+" is skipped here; "+" alone
    // leaves nothing and fails.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    // Out-of-range values and trailing text such as "12px" are rejected.
    return ec == std::errc() && end == last && first != last;
}

bool ReadDimension(const TjanXMLNode& element, const char* name, int& value) {
    const std::string text = element.GetAttributeText(name);
    return ParseWholeNumber(text.empty() ? std::string("10") : text, value);
}

int SnapToGrid(int value, int spacing, bool snapping) {
    if (!snapping || spacing <= 0)
        return value;
    // With spacing 20 and tolerance 5: 37 (r 17) moves up to 40, 43 (r 3) down to 40, and 30 (r
    // 10) stays.
    const int r = value % spacing;
    if (r >= spacing - kSnapTolerance)
        return value - r + spacing;
    if (r <= kSnapTolerance)
        return value - r;
    return value;
}

bool ClassPaints(const TjanXMLNode* definitionsDocument, const std::string& className) {
    const TjanXMLNode* cls = definitionsDocument
                                 ? definitionsDocument->FindChildByAttribute("name", className)
                                 : nullptr;
    if (!cls)
        return true;
    const std::string flag = cls->GetAttributeText("paintElement");
    return flag.empty() || flag == "true";
}

bool ContentHeight(const TjanXMLNode* document, const TjanXMLNode* definitionsDocument,
                   int& height) {
    height = kSurfaceDefaultHeight;
    if (!document)
        return true;
    const TjanXMLNode* page = document->FindChild("page");
    // A page record without a height keeps the default one; a height that is
    // not a number cannot be designed.
    const std::string pageHeight = page ? page->GetAttributeText("height") : std::string();
    if (!pageHeight.empty() && !ParseWholeNumber(pageHeight, height))
        return false;
    for (const auto& child : document->Children()) {
        // Only named children other than the page record count, and only those of painting
        // classes.
        if (!child->FindAttribute("name") || child.get() == page ||
            !ClassPaints(definitionsDocument, child->Name()))
            continue;
        int y = 0, h = 0;
        if (!ReadDimension(*child, "y", y) || !ReadDimension(*child, "height", h))
            return false;
        // Summed in long long and capped at 1000000 so int cannot overflow; y 500 with height 80
        // ends at 580, above 550, giving 590.
        const long long bottom = static_cast<long long>(y) + h;
        if (bottom > height)
            height = bottom + 10 > 1000000 ? 1000000 : static_cast<int>(bottom) + 10;
    }
    return true;
}

TRgb HtmlColorToRgb(const std::string& text) {
    // Pages store the colour as property pages write it, RRGGBB, with or
    // without the "#".
    const TColor color = ColorFromText(text);
    // Red is the TColor's low byte, green the next one, blue the third.
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

TRgb OptionColorToRgb(int value) {
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

std::vector<TLine> GridLines(int width, int height, int spaceV, int spaceH) {
    std::vector<TLine> lines;
    if (spaceV > 0) {
        // Counts are rounded, not truncated: width 1050 at spacing 100 gives 11 lines, the last at
        // 1100 past the edge; none is drawn at 0.
        const int n = static_cast<int>(std::lround(static_cast<double>(width) / spaceV));
        for (int k = 1; k <= n; ++k)
            lines.push_back({k * spaceV, 0, k * spaceV, height});
    }
    if (spaceH > 0) {
        const int m = static_cast<int>(std::lround(static_cast<double>(height) / spaceH));
        for (int k = 1; k <= m; ++k)
            lines.push_back({0, k * spaceH, width, k * spaceH});
    }
    return lines;
}

} // namespace vlm
