# Sourced by the measuring scripts: $program (absolute), and $work, a fresh
# directory with a settings file (so that no message box shows first) that
# goes away on exit. Sets them from the first argument. $xvfb holds the
# arguments for xvfb-run: a free display, or display $XVFB_DISPLAY when set.
program=$(readlink -f "${1:-build/app/Orbelin3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${XVFB_DISPLAY:-}" ]; then xvfb="-n $XVFB_DISPLAY"; else xvfb="-a"; fi
# Stockholm, zone +1, fishing days shown, week from Monday.
printf '30\r\n199\r\n1\r\n13\r\n0\r\n1\r\n0\r\n33\r\n6\r\n1\r\n0\r\n0\r\n' > "$work/obpref.ini"
