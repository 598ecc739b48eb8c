/*
 * Measures and draws short texts in a small built-in bitmap font, setting whole pixels without
 * antialiasing. Measuring and drawing read the same glyph table and advance by glyph width plus
 * one blank column, so the two agree. A character missing from the table makes the lookup throw
 * std::out_of_range.
 */
#include "PixelFont.h"

#include <map>
#include <vector>

namespace assetgen {

namespace {

// Each glyph: rows from the top, '#' for ink. Row -1 (the dots of Ö) comes
// first and is marked by a leading '^'.
const std::map<QChar, std::vector<const char*>>& Glyphs() {
    static const std::map<QChar, std::vector<const char*>> glyphs = {
        {QChar('0'), {"###", "#.#", "#.#", "#.#", "###"}},
        {QChar('1'), {".#.", "##.", ".#.", ".#.", "###"}},
        {QChar('2'), {"###", "..#", "###", "#..", "###"}},
        {QChar('3'), {"###", "..#", ".##", "..#", "###"}},
        {QChar('4'), {"#.#", "#.#", "###", "..#", "..#"}},
        {QChar('5'), {"###", "#..", "###", "..#", "###"}},
        {QChar('6'), {"###", "#..", "###", "#.#", "###"}},
        {QChar('7'), {"###", "..#", ".#.", ".#.", ".#."}},
        {QChar('8'), {"###", "#.#", "###", "#.#", "###"}},
        {QChar('9'), {"###", "#.#", "###", "..#", "###"}},
        {QChar('+'), {"...", ".#.", "###", ".#.", "..."}},
        {QChar('-'), {"...", "...", "###", "...", "..."}},
        {QChar('N'), {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {QChar('S'), {".##", "#..", ".#.", "..#", "##."}},
        {QChar('V'), {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {QChar(0x00D6), {"^#.#", ".#.", "#.#", "#.#", "#.#", ".#."}},  // Ö
    };
    return glyphs;
}

// Uses the last row because the first may start with the '^' marker, which would count as a
// column.
int GlyphWidth(const std::vector<const char*>& rows) {
    const char* r = rows.back();
    return static_cast<int>(std::char_traits<char>::length(r));
}

} // namespace

int PixelTextWidth(const QString& text) {
    int w = 0;
    for (QChar ch : text) w += GlyphWidth(Glyphs().at(ch)) + 1;
    // Drops the gap after the last glyph: "10" gives 4 + 4 - 1 = 7, and empty text 0.
    return w > 0 ? w - 1 : 0;
}

void DrawPixelText(QImage& image, int x, int y, const QString& text, QColor color) {
    // Clips per pixel, so text may overhang the image on any side.
    auto plot = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < image.width() && py < image.height())
            image.setPixelColor(px, py, color);
    };
    for (QChar ch : text) {
        const auto& rows = Glyphs().at(ch);
        int row = 0;
        for (const char* r : rows) {
            int dy = row;
            // The marked row lands at y - 1 and leaves row at 0, so the letter's body still starts
            // at y.
            if (r[0] == '^') {
                ++r;
                dy = -1;
            } else {
                ++row;
            }
            for (int i = 0; r[i]; ++i)
                if (r[i] == '#') plot(x + i, y + dy);
        }
        x += GlyphWidth(rows) + 1;
    }
}

} // namespace assetgen
