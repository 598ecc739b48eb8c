// Local days at Stockholm and New York with PyEphem's instants of their six
// events: the days the Moon rises in the evening, rises just after local
// midnight, sets without rising, or does not set. Made by
// local_day_reference.py (Debian's python3-ephem 4.1.4; pressure 0, horizon
// -0:34, the upper limb, sea level). Shared by the calendar's and the day
// panel's tests.
#pragma once

namespace localdays {

// Largest differences from PyEphem over the table (seconds), with a little
// room: the engine takes the Moon geocentric with the book's standard
// altitude, and it has no Delta T.
constexpr double kMoonTolerance = 15;
constexpr double kSunTolerance = 6;

struct LocalDay {
    const char* place;
    double latitude, longitude; // north and EAST positive, as PyEphem takes them
    int zone;                   // hours east
    struct {
        int y, m, d;
    } day;
    const char* shows;
    // Seconds after local 00:00 of moonrise, moonset, the Moon's transit,
    // sunrise, sunset, the Sun's transit; -1: none that day.
    double at[6];
};

inline const LocalDay kLocalDays[] = {
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 19}, "an evening moonrise",
     {82335.1, 35468.7, 13880.6, 30218.3, 56035.5, 43108.9}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 21}, "a moonrise just after midnight",
     {830.4, 35438.6, 18617.4, 30007.6, 56317.3, 43143.4}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 35444.9, 16233.3, 30114.5, 56175.6, 43126.5}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 6}, "no moonset",
     {38812.0, -1, 62768.6, 31234.8, 54424.0, 42818.9}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 18}, "an evening moonrise",
     {81062.9, 39090.3, 15086.8, 33918.8, 59497.2, 46690.5}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 2, 18}, "a moonrise just after midnight",
     {998.6, 32486.4, 17191.5, 29699.3, 64151.6, 46894.2}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 39044.9, 19833.3, 33714.5, 59775.6, 46726.5}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 6}, "no moonset",
     {42412.0, -1, 66368.6, 34834.8, 58023.9, 46418.9}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 18}, "an evening moonrise",
     {79211.4, 35407.8, 12606.3, 26180.2, 61029.3, 43594.5}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 21}, "a moonrise just after midnight",
     {49.4, 38908.7, 19739.9, 26075.0, 61240.9, 43646.8}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 37681.2, 17336.5, 26112.1, 61169.8, 43630.1}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 6}, "no moonset",
     {40474.0, -1, 64003.6, 26407.2, 60254.9, 43324.8}},
    // Zone 0, as the calendar's own recalculations leave the record.
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 20}, "an evening moonrise",
     {83630.4, 31844.9, 12633.3, 26514.5, 52575.6, 39526.5}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 3, 20}, "a moonrise just after midnight",
     {1457.7, 19299.5, 10631.9, 17346.7, 61345.9, 39305.6}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 21}, "a moonset without a moonrise",
     {-1, 31838.6, 15017.4, 26407.6, 52717.3, 39543.4}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 7}, "no moonset",
     {35251.8, -1, 62091.6, 27581.3, 50930.4, 39244.8}},
    // Before 1899-12-30 date-times count their time of day backward from the day.
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 3}, "an evening moonrise",
     {80028.6, 39711.9, 14728.1, 31421.2, 54092.3, 42748.6}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 4, 2}, "a moonrise just after midnight",
     {136.2, 28448.4, 14453.5, 18749.1, 66708.6, 42684.7}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 5}, "a moonset without a moonrise",
     {-1, 41746.5, 20547.4, 31342.4, 54282.7, 42803.1}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 20}, "no moonset",
     {38555.8, -1, 62093.3, 30202.5, 56120.2, 43143.1}},
};

} // namespace localdays
