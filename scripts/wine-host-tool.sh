#!/usr/bin/env bash
# Lets a Windows program under Wine run a host tool: linked as <tool>.exe into a
# folder on WINEPATH, it runs the host's <tool> with every Windows path among
# the arguments (C:\... or Z:\...) turned into the Linux path Wine maps it to.
set -euo pipefail
tool=$(basename "$0" .exe)
args=()
for a in "$@"; do
  if [[ $a =~ ^([A-Za-z]):[\\/](.*)$ ]]; then
    drive=${BASH_REMATCH[1],,}
    rest=${BASH_REMATCH[2]//\\//}
    a="${WINEPREFIX:-$HOME/.wine}/dosdevices/$drive:/$rest"
  fi
  args+=("$a")
done
exec "$(command -v "$tool")" "${args[@]}"
