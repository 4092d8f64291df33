#!/usr/bin/env bash
# Usage: play_test.sh BIN_FOLDER
# scripts/play answers help and a wrong option at once, as on a machine where nothing is built, and its help offers
# exactly the game's own options.
set -euo pipefail
bin=$1
source=$(dirname "$(realpath "$0")")/../..
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "$1" >&2; exit 1; }

# A checkout with nothing built, whose build would only leave a mark.
mkdir "$root/scripts"
cp "$source/scripts/play" "$root/scripts/"
printf '#!/usr/bin/env bash\ntouch "%s/built"\nexit 1\n' "$root" > "$root/scripts/build"
chmod +x "$root/scripts/build"

timed() {
    local start=${EPOCHREALTIME/./} status=0
    "$@" || status=$?
    if ((${EPOCHREALTIME/./} - start > 1000000)); then fail "$* took more than a second"; fi
    return $status
}

help=$(timed "$root/scripts/play" --help) || fail "--help failed"
[[ $help == *"Usage: scripts/play"* ]] || fail "--help said: $help"
timed "$root/scripts/play" -h > /dev/null || fail "-h failed"
for wrong in --bogus "--data" "kick-off" "--size 800x600 --bogus=1"; do
    # shellcheck disable=SC2086
    if refusal=$(timed "$root/scripts/play" $wrong 2>&1); then fail "scripts/play $wrong was let through"; fi
    [[ $refusal == *"--help"* ]] || fail "scripts/play $wrong said: $refusal"
done
[[ ! -e $root/built ]] || fail "help or a wrong option built the game"

# Every option of the game, with its words, and nothing else.
options() { grep -E -- '^ +-|^ {20,}[A-Z]' | sed -E 's/=[^ ]*//'; }
game=$("$bin/strivix" --help | options)
script=$(options <<< "$help")
[[ $game == "$script" ]] || fail "scripts/play --help and the game's differ:
$(diff <(echo "$game") <(echo "$script"))"
echo "scripts/play answers at once"
