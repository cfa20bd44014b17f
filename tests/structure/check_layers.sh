#!/usr/bin/env bash
# Each layer includes only the layers below it: ui reaches the store and the file services only
# through the controller, and nothing in the core includes Qt.
set -uo pipefail
cd "$1/app"
failed=0
forbid() { # folder, pattern, what the rule is
    local found
    found=$(grep -rnE "$2" "$1" --include='*.h' --include='*.cpp')
    if [ -n "$found" ]; then
        echo "$3:"
        echo "$found"
        failed=1
    fi
}
forbid ui '#include "(data|services)/' "ui/ includes the store or the file services; go through AppController"
forbid ui 'AppDatabase|SQLite::|sqlite3' "ui/ names the SQLite store; screens see the controller only"
forbid app_controller.h 'AppDatabase|SQLite::|#include "data/' "the controller's header names a store; forward-declare Store"
forbid domain '#include "(presentation|data|services|ui)/|#include "app_controller' "domain/ includes a layer above it"
forbid presentation '#include "(data|services|ui)/|#include "app_controller' "presentation/ includes a layer above it"
forbid data '#include "(presentation|services|ui)/|#include "app_controller' "data/ includes a layer above it"
forbid services '#include "(presentation|ui)/|#include "app_controller' "services/ includes a layer above it"
for core in domain presentation data services app_controller.h app_controller.cpp; do
    forbid "$core" '#include <Q' "$core is part of the Qt-free core"
done
exit $failed
