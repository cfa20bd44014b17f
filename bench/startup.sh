#!/bin/bash
# Start-up to first frame of the real program on a fleet database, and its peak resident memory.
#   bench/startup.sh HOST_EXECUTABLE FLEET_DB [RUNS]
# Each run starts the program under Xvfb with the fleet as its database (a copy in a temporary
# XDG_DATA_HOME), takes the time until its window is mapped (the host shows it after the first
# frame), lets it settle for a second, ends it and reads its peak RSS from /usr/bin/time -v.
set -euo pipefail

host=${1:?host executable}
fleet=${2:?fleet database}
runs=${3:-5}

if [ -z "${ROLVANE_UNDER_XVFB:-}" ]; then
    exec env ROLVANE_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

millis() { date +%s%3N; }

for run in $(seq "$runs"); do
    mkdir -p "$work/data/rolvane/Rolvane"
    cp "$fleet" "$work/data/rolvane/Rolvane/rolvane.db"
    start=$(millis)
    XDG_DATA_HOME="$work/data" /usr/bin/time -v -o "$work/time.txt" "$host" >"$work/program.log" 2>&1 &
    time_pid=$!
    # The program is the child of /usr/bin/time; time reports once the program has ended.
    until app_pid=$(pgrep -P "$time_pid"); do sleep 0.001; done
    until xdotool search --onlyvisible --pid "$app_pid" --name '^rolvane$' >/dev/null 2>&1; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$time_pid" 2>/dev/null || true
            echo "the program ended before showing its window; its output and exit status:" >&2
            cat "$work/program.log" >&2
            grep -E 'Exit status|Command terminated' "$work/time.txt" >&2 || true
            exit 1
        fi
        sleep 0.005
    done
    shown=$(millis)
    sleep 1
    kill "$app_pid"
    wait "$time_pid" 2>/dev/null || true
    app_pid=
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    echo "run $run: first frame $((shown - start)) ms, peak RSS $((rss / 1024)) MB"
    echo "$((shown - start)) $rss" >>"$work/results"
    rm -rf "$work/data"
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "startup/first-frame median: $(cut -d' ' -f1 "$work/results" | median) ms"
echo "startup/peak-rss median: $(cut -d' ' -f2 "$work/results" | median | awk '{printf "%.0f", $1 / 1024}') MB"
