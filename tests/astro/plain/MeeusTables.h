// The plain engine sums the same tables as the fast one: they are data, checked
// cell by cell against the reference transcriptions, not arithmetic to compare.
#pragma once

#include "astro/MeeusTables.h"

namespace PlainTimeFunc {
namespace tables = TimeFunc::tables;
} // namespace PlainTimeFunc
