/*
 * Keeps the settings an emulated mouse is given. feed dispatches full-size reports by command byte
 * to replace the DPI table, record the polling rate, note whether the scroll and logo zones follow
 * the ring, or restore defaults. restoreDefaults runs from the constructor and on each reset, and
 * it keeps the report counters. mouseSettingsText renders the result for the control tool.
 */
#include "emu/emuMouseSettings.h"

#include <cstdio>
#include <sstream>

namespace hidemu {

namespace {

// The DPI values are worked back from the codes, so what is shown is what each code means.
MouseDpiLevel levelOf(const hidReport::hidDpiLevel &l)
{
    MouseDpiLevel out;
    out.selectStatus = l.selectStatus;
    out.codeX = l.codeX;
    out.codeY = l.codeY;
    out.dpiX = hidReport::dpiOfCode(l.codeX);
    out.dpiY = hidReport::dpiOfCode(l.codeY);
    out.red = l.red;
    out.green = l.green;
    out.blue = l.blue;
    return out;
}

} // namespace

void MouseSettingsKeeper::restoreDefaults()
{
    MouseSettings fresh;
    // Report and reset counters are copied into the fresh settings, and everything else returns to
    // its default.
    fresh.dpiReports = m_settings.dpiReports;
    fresh.rateReports = m_settings.rateReports;
    fresh.zoneReports = m_settings.zoneReports;
    fresh.badReports = m_settings.badReports;
    fresh.resets = m_settings.resets;
    // Each row is a DPI followed by the level's red, green and blue. X and Y get the same code,
    // and every level is selected.
    const int dpis[hidReport::dpiLevelCount][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                                                   {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    for (const auto &d : dpis) {
        const int code = hidReport::dpiCode(d[0]);
        fresh.levels.push_back(levelOf(hidReport::hidDpiLevel{1, code, code, d[1], d[2], d[3]}));
    }
    fresh.activeLevel = 3;
    fresh.endMark = 1;
    fresh.rateByte = hidReport::pollingRateByte(2);
    // rateHz is derived from the byte so the two agree.
    fresh.rateHz = hidReport::pollingRateHz(fresh.rateByte);
    m_settings = fresh;
}

void MouseSettingsKeeper::feed(const uint8_t *data, size_t length)
{
    if (!data || length < size_t(hidReportData::size))
        return;
    switch (data[1]) {
    case HID_CMD_DPI_TABLE: {
        ++m_settings.dpiReports;
        hidReport::dpiTableInfo t;
        // A table that does not parse leaves the previous levels and active level in place.
        if (!hidReport::parseDpiTable(data, &t)) {
            ++m_settings.badReports;
            return;
        }
        m_settings.activeLevel = t.activeLevel;
        m_settings.levels.clear();
        for (const hidReport::hidDpiLevel &l : t.levels)
            m_settings.levels.push_back(levelOf(l));
        m_settings.endMark = t.endMark;
        break;
    }
    case HID_CMD_POLLING_RATE:
        ++m_settings.rateReports;
        // The rate byte is stored even when the report is counted bad. A report is bad when byte 5
        // is not 1 or when pollingRateHz gives 0 for the byte.
        m_settings.rateByte = data[6];
        m_settings.rateHz = hidReport::pollingRateHz(data[6]);
        if (data[5] != 1 || m_settings.rateHz == 0)
            ++m_settings.badReports;
        break;
    case HID_CMD_MOUSE_ZONE_LIGHT: {
        hidReport::mouseZoneLightInfo z;
        if (!hidReport::parseMouseZoneLight(data, &z)) {
            ++m_settings.badReports;
            return;
        }
        ++m_settings.zoneReports;
        // Only zones 1 and 2 carry a follow flag here. A parsed report for another zone is counted
        // and changes nothing else.
        if (z.zone == 1)
            m_settings.scrollFollowsRing = z.followsRing;
        else if (z.zone == 2)
            m_settings.logoFollowsRing = z.followsRing;
        break;
    }
    case HID_CMD_RESET:
        // Counting before restoreDefaults works because restoreDefaults copies resets forward.
        ++m_settings.resets;
        restoreDefaults();
        break;
    default:
        break;
    }
}

std::string mouseSettingsText(const MouseSettings &s)
{
    std::ostringstream out;
    char line[160];
    std::snprintf(line, sizeof line, "dpi level %d (0x41 reports %llu, end mark %d)\n", s.activeLevel,
                  static_cast<unsigned long long>(s.dpiReports), s.endMark);
    out << line;
    int n = 0;
    for (const MouseDpiLevel &l : s.levels) {
        ++n;
        // Levels are numbered from 1, and the one equal to activeLevel is marked in use. A line
        // longer than the 160-byte buffer is cut short by snprintf.
        std::snprintf(line, sizeof line, "level %d %s X %d (code %d) Y %d (code %d) colour %02x%02x%02x%s\n", n,
                      l.selectStatus ? "on " : "off", l.dpiX, l.codeX, l.dpiY, l.codeY, l.red & 0xFF,
                      l.green & 0xFF, l.blue & 0xFF, n == s.activeLevel ? " in use" : "");
        out << line;
    }
    std::snprintf(line, sizeof line, "rate %d Hz (byte %02x, 0x46 reports %llu)\n", s.rateHz, s.rateByte & 0xFF,
                  static_cast<unsigned long long>(s.rateReports));
    out << line;
    out << "scroll " << (s.scrollFollowsRing ? "follows the ring" : "own light") << ", logo "
        << (s.logoFollowsRing ? "follows the ring" : "own light") << "\n";
    out << "resets " << s.resets << ", bad reports " << s.badReports << "\n";
    return out.str();
}

} // namespace hidemu
