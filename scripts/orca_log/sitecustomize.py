"""Opens Orca's debug log line-buffered.

Orca opens its debug log itself, and Python buffers a plain file in blocks:
the lines of the last moments would sit in Orca's buffer while a test waits
for them. scripts/under_orca.sh puts this folder first on Orca's PYTHONPATH,
so the log named by QUIZ_ORCA_LOG gets every line the moment Orca writes it.
Any other file opens as it always does."""

import builtins
import os

_open = builtins.open
_log = os.path.abspath(os.environ["QUIZ_ORCA_LOG"]) if os.environ.get("QUIZ_ORCA_LOG") else None


def _open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if _log and buffering == -1 and isinstance(file, str) and "w" in mode and os.path.abspath(file) == _log:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_log_line_buffered
