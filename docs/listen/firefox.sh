#!/usr/bin/env bash
# Firefox ESR on a page, for the Orca harness (listen.sh KEYS OUT -- bash
# docs/listen/firefox.sh URL): a fresh profile without first-run pages, the
# page alone on the screen (kiosk), the accessibility layer on as for a
# screen reader. The page itself: bash scripts/web.sh serve.
set -eu
url=${1:-http://127.0.0.1:8040/}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
cat > "$profile/user.js" <<'PREFS'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("app.update.auto", false);
user_pref("accessibility.force_disabled", -1);
PREFS
export GNOME_ACCESSIBILITY=1
exec firefox-esr --no-remote --new-instance --profile "$profile" --kiosk "$url"
