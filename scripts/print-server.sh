#!/usr/bin/env bash
# A private CUPS print server in FOLDER: its own configuration, socket, spool
# and logs there, nothing of the machine's own print system used or touched.
#
#   scripts/print-server.sh FOLDER
#
# runs the server in the foreground until it is stopped (its pid is this
# script's: the script becomes the server). Clients find it through
#   CUPS_SERVER=FOLDER/cups.sock
# e.g. a default queue whose documents stay in FOLDER/spool as dNNNNN-001:
#   lpadmin -p pdf -E -v file:///dev/null -m raw && lpadmin -d pdf
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
CUPSD=$(command -v cupsd || true)
[ -z "$CUPSD" ] && [ -x /usr/sbin/cupsd ] && CUPSD=/usr/sbin/cupsd
if [ -z "$CUPSD" ]; then
  echo "$0: cupsd is not installed (Debian: cups-daemon; scripts/install-deps.sh installs it)" >&2
  exit 1
fi

mkdir -p -m 0700 "$1"
D=$(cd "$1" && pwd)
# cupsd checks the folders it is given and puts its own owners and modes on them.
mkdir -p -m 0700 "$D/spool" "$D/cache" "$D/state" "$D/log" "$D/root"

cat >"$D/cupsd.conf" <<EOF
Listen $D/cups.sock
LogLevel warn
WebInterface No
Browsing No
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cat >"$D/cups-files.conf" <<EOF
FileDevice Yes
RequestRoot $D/spool
CacheDir $D/cache
StateDir $D/state
ServerRoot $D/root
AccessLog $D/log/access_log
ErrorLog $D/log/error_log
PageLog $D/log/page_log
Printcap /dev/null
EOF

exec "$CUPSD" -f -c "$D/cupsd.conf" -s "$D/cups-files.conf"
