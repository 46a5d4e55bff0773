#pragma once
// The contrast between two rendered colours as WCAG 2.1 defines it: the
// ratio of their relative luminances, each plus 0.05, the lighter over the
// darker (1:1 for the same colour, 21:1 for black and white).
#include <QColor>

#include <algorithm>
#include <cmath>

namespace zonaro::test {

inline double relativeLuminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a) + 0.05;
    const double lb = relativeLuminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

}  // namespace zonaro::test
