// Prints the engine's phase instants for phases_reference.py to compare with
// PyEphem: one line "phase,lunation,JDE,UT" per phase of the lunations asked,
// the instant as a Julian Day in dynamical time and in UT.
//   phase_instants FIRST LAST
#include "astro/Phases.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: phase_instants FIRST-LUNATION LAST-LUNATION\n");
        return 2;
    }
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    for (int n = first; n <= last; ++n)
        for (const TimeFunc::TPrincipalPhase phase : {TimeFunc::mpNewMoon, TimeFunc::mpFirstQuarter,
                                                 TimeFunc::mpFullMoon, TimeFunc::mpLastQuarter})
            std::printf("%d,%d,%.8Lf,%.8f\n", static_cast<int>(phase), n,
                        TimeFunc::MoonPhaseJDE(n, phase),
                        TimeFunc::CalcMoonPhase(n, phase) + 2415018.5);
    return 0;
}
