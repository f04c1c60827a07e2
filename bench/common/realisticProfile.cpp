/*
 * Builds the realistic profile file that the benchmarks load, and picks how large it is.
 * parseProfileSize turns a command-line size into a byte target, realisticShapeForSize maps that
 * target to a realisticProfileShape, and writeRealisticProfile writes a TinyXML tree for the shape
 * straight to a path. The shape's counts set how many profiles, custom lights, bindings and bound
 * macros there are. The light effects, custom colours and empty sections are written the same way
 * for every size.
 */
#include "bench/common/realisticProfile.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <string>

realisticProfileShape realisticShapeForSize(size_t bytes)
{
    realisticProfileShape shape;
    // Sizes work as thresholds: 2000000 or more keeps the default shape, 500000 takes the 200000
    // branch below, and 150000 takes the smallest shape.
    if (bytes >= 2000000)
        return shape;
    // profiles keeps its default of 10 in this branch.
    if (bytes >= 200000) {
        // Every light effect, one custom light and a few macros per profile.
        shape.customLights = 1;
        shape.bindings = 10;
        shape.boundMacros = 0;
        return shape;
    }
    // Three profiles with their light effects and a few remapped keys: what
    // a user who only set up lights and profiles has.
    shape.profiles = 3;
    shape.customLights = 0;
    shape.bindings = 3;
    shape.boundMacros = 0;
    return shape;
}

size_t parseProfileSize(const char *text)
{
    if (!text)
        return 0;
    char *end = nullptr;
    const double n = std::strtod(text, &end);
    // Input with no digits, or a value of zero or below, gives 0, as for "abc" or "-2M".
    if (end == text || n <= 0)
        return 0;
    // Only the first character after the number counts as a suffix, so "2M" gives 2000000, "1.5k"
    // gives 1500 and "20x" gives 20.
    double factor = 1;
    if (*end == 'K' || *end == 'k')
        factor = 1000;
    else if (*end == 'M' || *end == 'm')
        factor = 1000000;
    // The cast cuts off fractions of a byte, so "0.5" also gives 0.
    return static_cast<size_t>(n * factor);
}

void writeRealisticProfile(const char *path, const realisticProfileShape &shape)
{
    // Each node is created with new and handed to its parent through LinkEndChild, which takes
    // ownership, so the whole tree is freed with doc when the function returns.
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", 1);
    doc.LinkEndChild(root);
    // Profiles are numbered from 1, which matches the root's profileIndex of 1.
    for (int p = 1; p <= shape.profiles; ++p) {
        auto *config = new TiXmlElement("config");
        config->SetAttribute("index", p);
        config->SetAttribute("name", ("Profile" + std::to_string(p)).c_str());
        config->SetAttribute("proFileAppName", "");
        config->SetAttribute("proFileAppIco", "");
        root->LinkEndChild(config);
        // Each profile holds 17, 5 and 10 effect items in light0, light1 and light2, 32 in all;
        // only light0 gets the on/off and synchronize attributes.
        const int effects[3] = {17, 5, 10};
        for (int zone = 0; zone < 3; ++zone) {
            auto *light = new TiXmlElement(("light" + std::to_string(zone)).c_str());
            light->SetAttribute("usingIndex", 2);
            if (zone == 0) {
                light->SetAttribute("ledOpenOrClose", 0);
                light->SetAttribute("SynchronizeStatus", 0);
            }
            for (int effect = 0; effect < effects[zone]; ++effect) {
                auto *item = new TiXmlElement("item");
                const char *names[] = {"ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR",
                                       "ledModeG", "ledModeB", "ledBgR", "ledBgG", "ledBgB", "ledDirection",
                                       "ledModeType", "ledOpenOrClose", "ledUpdate"};
                // values lines up one to one with names, and the first two slots carry the zone
                // and the effect number. A change to either array needs the other array and the
                // loop count of 14 changed as well.
                const int values[] = {zone, effect, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
                for (int i = 0; i < 14; ++i)
                    item->SetAttribute(names[i], values[i]);
                light->LinkEndChild(item);
            }
            config->LinkEndChild(light);
        }
        auto *colors = new TiXmlElement("customColor");
        for (int i = 0; i < 8; ++i) {
            auto *item = new TiXmlElement("item");
            item->SetAttribute("index", i);
            item->SetAttribute("actionStatus", 0);
            item->SetAttribute("colorR", i * 30);
            item->SetAttribute("colorG", 0);
            item->SetAttribute("colorB", 255);
            item->SetAttribute("transparentNum", 255);
            colors->LinkEndChild(item);
        }
        config->LinkEndChild(colors);
        auto *lights = new TiXmlElement("customLight");
        for (int c = 0; c < shape.customLights; ++c) {
            auto *led = new TiXmlElement("customLed");
            led->SetAttribute("index", c);
            led->SetAttribute("name", ("Custom " + std::to_string(c)).c_str());
            // Only the first two custom lights are marked as in use, with usingFlagIndex 0 and 1;
            // every later one gets -1.
            led->SetAttribute("isUsing", c < 2 ? "Using" : "UnUsing");
            led->SetAttribute("usingFlagIndex", c < 2 ? c : -1);
            for (int k = 0; k < 132; ++k) {
                auto *item = new TiXmlElement("item");
                item->SetAttribute("keyCode", 4 + k);
                item->SetAttribute("codeName", ("K" + std::to_string(k)).c_str());
                // The 132 keys fill a grid of 6 rows of 22 places, so key 45 gets indexX 2 and
                // indexY 1.
                item->SetAttribute("indexX", k / 22);
                item->SetAttribute("indexY", k % 22);
                item->SetAttribute("colorR", (k * 7) % 256);
                item->SetAttribute("colorG", (k * 13) % 256);
                item->SetAttribute("colorB", (k * 29) % 256);
                item->SetAttribute("transparentNum", 128);
                led->LinkEndChild(item);
            }
            lights->LinkEndChild(led);
        }
        config->LinkEndChild(lights);
        config->LinkEndChild(new TiXmlElement("ribbon"));
        config->LinkEndChild(new TiXmlElement("onboardBinding"));
        auto *macro = new TiXmlElement("macro");
        for (int b = 0; b < shape.bindings; ++b) {
            auto *item = new TiXmlElement("item");
            item->SetAttribute("keyCode", 4 + b);
            item->SetAttribute("keyChar", ("K" + std::to_string(b)).c_str());
            // The first boundMacros bindings play a macro and take Value b + 1, which matches the
            // indexes 1 to boundMacros given under bindMacro below. The rest remap to 30 + b, so
            // with 100 bindings and 20 macros, binding 20 gets Value 50.
            const bool playsMacro = b < shape.boundMacros;
            item->SetAttribute("operateType", playsMacro ? "1" : "0");
            item->SetAttribute("repeatNum", "1");
            item->SetAttribute("mode", "1");
            item->SetAttribute("Value", std::to_string(playsMacro ? b + 1 : 30 + b).c_str());
            macro->LinkEndChild(item);
        }
        config->LinkEndChild(macro);
        config->LinkEndChild(new TiXmlElement("dpi"));
        auto *function = new TiXmlElement("function");
        auto *setting = new TiXmlElement("Setting");
        setting->SetAttribute("feature1", "0");
        setting->SetAttribute("feature2", "0");
        setting->SetAttribute("feature3", "0");
        setting->SetAttribute("feature4", "1");
        function->LinkEndChild(setting);
        config->LinkEndChild(function);
        auto *bind = new TiXmlElement("bindMacro");
        for (int m = 1; m <= shape.boundMacros; ++m) {
            auto *copy = new TiXmlElement("macro");
            copy->SetAttribute("index", m);
            copy->SetAttribute("name", ("Macro" + std::to_string(m)).c_str());
            // The 40 events form 20 down/up pairs: an even e is down, an odd e is up, and both
            // events of a pair share keyCode 4 + e / 2.
            for (int e = 0; e < 40; ++e) {
                auto *item = new TiXmlElement("item");
                char mark[17];
                // mark holds 16 hex digits plus the terminator; m = 2 and e = 5 give 2002, which
                // is written as 00000000000007d2.
                std::snprintf(mark, sizeof mark, "%016x", m * 1000 + e / 2);
                item->SetAttribute("mark", mark);
                item->SetAttribute("delay", 20 + e);
                item->SetAttribute("type", "key");
                item->SetAttribute("keyCode", 4 + e / 2);
                item->SetAttribute("codeName", "A");
                item->SetAttribute("operateExplain", e % 2 ? "up" : "down");
                copy->LinkEndChild(item);
            }
            bind->LinkEndChild(copy);
        }
        config->LinkEndChild(bind);
    }
    doc.SaveFile(path);
}
