#include "view/HorizontalZoom.h"

namespace mca {
namespace {

constexpr int kNarrowestPage = 128; // pixels

constexpr int kRepeatsBeforeSpeedUp = 20;
constexpr int kRepeatsPerSpeedStep = 5;
constexpr int kSlowChannels = 100; // at both ends

} // namespace

void CHorizontalZoom::SetChannels(int channels)
{
    m_nChannels = channels;
    ClampHorizontalZoom();
}

void CHorizontalZoom::SetWidth(int width)
{
    if (width > 0)
        m_nWidth = width;
}

int CHorizontalZoom::ChannelAt(int pixels) const
{
    return std::clamp(TruncateToInt(pixels / GetXScale()) + m_nFirstChannel, 0, m_nChannels - 1);
}

CScrollInfo CHorizontalZoom::GetScrollInfo() const
{
    const int page = TruncateToInt(std::max(m_nWidth, kNarrowestPage) / GetXScale());
    return {.nMax = m_nChannels, .nPage = page, .nPos = m_nFirstChannel};
}

int CHorizontalZoom::GetLineStep() const
{
    return std::max(1, TruncateToInt(1.0 / GetXScale()));
}

int CHorizontalZoom::GetAutoScrollStep(bool toRight, int repeat, int cursor) const
{
    const bool farFromEnd = toRight ? cursor <= kMaxChannels - kSlowChannels : cursor >= kSlowChannels;
    const int speed = repeat >= kRepeatsBeforeSpeedUp && farFromEnd ? repeat / kRepeatsPerSpeedStep : 1;
    return (toRight ? speed : -speed) * GetLineStep();
}

int CHorizontalZoom::LargestLevel() const
{
    int level = 0;
    while (ChannelsAt(level) < m_nChannels)
        ++level;
    return level;
}

void CHorizontalZoom::ZoomTo(int level, int center)
{
    m_nHorzZoomLevel = std::max(0, level);
    m_nFirstChannel = center - GetChannelsShown() / 2;
    ClampHorizontalZoom();
}

void CHorizontalZoom::ClampHorizontalZoom()
{
    m_nHorzZoomLevel = std::min(m_nHorzZoomLevel, LargestLevel());
    m_nFirstChannel = std::max(0, std::min(m_nFirstChannel, m_nChannels - GetChannelsShown()));
}

} // namespace mca
