// The calendar's sixteen regions, the holidays and special days of each, and
// Easter. Pure: a region, a date and the season start days of the shown year
// in, a code out; nothing is remembered between calls.
//
// Holiday codes: 0 = none; 1..17 legal holidays; -1..-26 other special days
// (-21..-24 the first days of spring, summer, autumn and winter).
#pragma once

#include "astro/TimeFunc.h"

#include <QString>

#include <array>
#include <cstdint>

// The regions whose holidays the calendar knows; the ordinal indexes StatePositions.
enum TGermanState : std::uint8_t {
    gsBaden_Wuerttemberg = 0,
    gsBayern,
    gsBerlin,
    gsBrandenburg,
    gsBremen,
    gsHamburg,
    gsHessen,
    gsMecklenburg_Vorpommern,
    gsNiedersachsen,
    gsNordrhein_Westfalen,
    gsRheinland_Pfalz,
    gsSaarland,
    gsSachsen,
    gsSachsen_Anhalt,
    gsSchleswig_Holstein,
    gsThueringen,
    gsNone,
};

// A point of each region: latitude north positive, longitude WEST positive (degrees).
struct TStatePosition {
    long double Latitude, Longitude;
};
extern const std::array<TStatePosition, 16> StatePositions;

namespace NKHolidays {

using TimeFunc::TDateTime;

// The first days of the four seasons of one year, as day numbers (the integer
// part of the season's instant).
struct TSeasonDays {
    int Spring = 0, Summer = 0, Autumn = 0, Winter = 0;
};

// Easter Sunday of year by Gauss's rule (constants 24 and 5, every year);
// 0 when the date cannot be encoded.
TDateTime EasterSunday(int year);

// The code of date in region. Every rule compares day numbers within the year,
// so the season days mark the same day numbers in every year; the last rule
// that matches wins. Dates before 1900 get only the season codes; a date that
// cannot be decoded gives 0.
int HolidayOf(TGermanState region, TDateTime date, const TSeasonDays& seasons);

// The name of a code: legal holidays 1..17, special days -1..-26, else empty.
QString HolidayNameOf(int code);

} // namespace NKHolidays
