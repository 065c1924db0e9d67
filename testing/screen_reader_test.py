#!/usr/bin/python3
"""What a blind user hears: each tool driven by real key events on a virtual
X server with the accessibility bus, and the screen reader Orca listening.

    screen_reader_test.py TOOL BINARY [--transcript] [--orca-language LANG]
    screen_reader_test.py --orca PREFERENCES   (Orca for such a session)

starts Xvfb, a D-Bus session, openbox, the accessibility bus and Orca (without
a speech server: Orca logs every utterance before it would hand it over), then
the tool in a German locale, and plays the tool's table of steps below: each
step types its keys at a person's pace (120 ms a key) and expects Orca to say
its utterances, in that order, after the keys. Exit status 0 when every step
heard what it expects. With --transcript it also prints, step by step, the
keys and everything Orca said (scripts/screen_reader_session.sh); with
--orca-language Orca speaks its own words in that locale (de_DE.UTF-8; the
locale must be generated). Needs orca, at-spi2-core, dbus-x11, xvfb, openbox
and xdotool; uses only Python's standard library.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Orca takes a while for each event on a busy machine; every expectation
# waits this long at most before it fails.
PATIENCE_SECONDS = 40
KEY_DELAY_MS = 120

_libc = ctypes.CDLL("libc.so.6", use_errno=True)


def _die_with_parent():
    # A child outlives a test killed by its timeout otherwise.
    _libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Failure(Exception):
    pass


def _matches(said, expected):
    if expected.endswith("\u2026"):
        return said.startswith(expected[:-1])
    if expected.startswith("\u2026"):
        return said.endswith(expected[1:])
    return said == expected


class Session:
    """A desktop with the accessibility bus and Orca, for one tool."""

    def __init__(self, orca_language="C.UTF-8"):
        self.orca_language = orca_language
        self.work = tempfile.mkdtemp(prefix="screen-reader-")
        self.children = []
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                     "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = self.work
        self.env["HOME"] = self.work
        self.env["NO_AT_BRIDGE"] = "0"
        self.log = os.path.join(self.work, "orca.log")

    def spawn(self, command, **options):
        # An input that stays open: ctest gives its tests none.
        process = subprocess.Popen(command, env=self.env, preexec_fn=_die_with_parent,
                                   stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.children.append(process)
        return process

    def start(self):
        # The X server picks a free display; kept alive without clients, or
        # the accessibility bus would end with the last one.
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                    "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               env=self.env, stdout=subprocess.PIPE, text=True,
                               preexec_fn=_die_with_parent)
        self.children.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.spawn(["openbox"])
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)
        preferences = os.path.join(self.work, "orca")
        os.mkdir(preferences)
        with open(os.path.join(preferences, "orca-customizations.py"), "w") as custom:
            custom.write("import orca.speech\norca.speech.init = lambda: None\n")
        # Through a terminal, so that Orca's debug output comes line by line.
        orca = dict(self.env, LANG=self.orca_language, LC_ALL=self.orca_language)
        self.children.append(subprocess.Popen(
            ["script", "-q", "-f", "-c",
             "/usr/bin/python3 '%s' --orca '%s'" % (os.path.abspath(__file__), preferences),
             self.log],
            env=orca, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            stdin=subprocess.PIPE, preexec_fn=_die_with_parent))
        self.wait_for(0, [], "Orca starting", started=True)
        # A program asks at its start whether assistive technology listens:
        # not before Orca has turned accessibility on.
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.accessibility_enabled():
            if time.monotonic() > deadline:
                raise Failure("Orca did not turn accessibility on")
            time.sleep(0.2)

    def accessibility_enabled(self):
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
             "string:IsEnabled"],
            env=self.env, capture_output=True, text=True, check=False)
        return "boolean true" in answer.stdout

    def stop(self):
        for process in reversed(self.children):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.children):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        subprocess.run(["pkill", "-f", "--", "--orca '%s'" % os.path.join(self.work, "orca")],
                       check=False)
        shutil.rmtree(self.work, ignore_errors=True)

    def speech(self):
        """Every utterance Orca logged so far, in order."""
        try:
            with open(self.log, "rb") as log:
                text = log.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return []
        said = []
        for line in text.splitlines():
            _, marker, utterance = line.partition("SPEECH OUTPUT: ")
            if not marker:
                continue
            # 'text' followed by Orca's voice settings: {...} or [...].
            utterance = utterance.strip()
            while True:
                trimmed = re.sub(r"(\{[^{}]*\}|\[[^\[\]]*\])$", "", utterance).strip()
                if trimmed == utterance:
                    break
                utterance = trimmed
            if len(utterance) >= 2 and utterance[0] == utterance[-1] == "'":
                said.append(utterance[1:-1].strip())
        return said

    def flood(self):
        """How often Orca dropped an event for a flood so far."""
        try:
            with open(self.log, "rb") as log:
                return log.read().count(b"due to flood")
        except FileNotFoundError:
            return 0

    def wait_for(self, start, expected, what, started=False):
        """Waits until the utterances from `start` on hold `expected` in
        order; returns the index after the last one. "X…" expects an
        utterance that starts with X, "…X" one that ends with it. With
        `started`, waits for Orca's first utterance (in its own language)."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while True:
            said = self.speech()
            if started:
                # Orca speaks once it listens to the desktop's events: a tool
                # started before that would announce its start to no one.
                if said:
                    return len(said)
            else:
                at = start
                for utterance in expected:
                    while at < len(said) and not _matches(said[at], utterance):
                        at += 1
                    if at == len(said):
                        break
                    at += 1
                else:
                    return at
            if time.monotonic() > deadline:
                raise Failure("%s: expected %r in this order, Orca said %r"
                              % (what, expected, said[start:]))
            time.sleep(0.2)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def start_tool(self, binary, title):
        tool = dict(self.env, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8", QT_ACCESSIBILITY="1")
        self.tool = subprocess.Popen([binary], env=tool, stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     preexec_fn=_die_with_parent)
        self.children.append(self.tool)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                                env=self.env, check=True, capture_output=True, text=True,
                                timeout=PATIENCE_SECONDS).stdout.split()[0]
        self.xdotool("windowactivate", "--sync", window)

    def act(self, action):
        """One step's action: "type TEXT", "key K1 K2 ...", "pause SECONDS"."""
        verb, _, rest = action.partition(" ")
        if verb == "type":
            self.xdotool("type", "--delay", str(KEY_DELAY_MS), rest)
        elif verb == "key":
            self.xdotool("key", "--delay", str(KEY_DELAY_MS), *rest.split())
        elif verb == "pause":
            time.sleep(float(rest))
        else:
            raise Failure("unknown action " + action)
        time.sleep(KEY_DELAY_MS / 1000)


# Each step: what it shows, its actions, and what Orca must say after them,
# in order (other utterances, the echo of the keys among them, may come in
# between). A step starts listening where the step before stopped.
WEMBLOR = ("^Wemblor", [
    ("the start says the value and where help is",
     [], ["Wemblor frame.", "Aktueller Wert 0, Hilfe mit Fragezeichen"]),
    ("stored values", ["type 5", "key shift+F1", "type 7", "key shift+F3"], ["F1: 5", "F3: 7"]),
    ("the memory list says its line when entered",
     ["key Tab"], ["Speicher.", "F1: 5."]),
    ("lines by the arrows", ["key Down", "pause 0.5", "key Up"], ["F3: 7.", "F1: 5."]),
    ("a result while the list has the focus", ["type 2+2", "key Return"], ["4"]),
    ("a recall while the list has the focus", ["key F3"], ["7"]),
    ("Tab leaves the list for the window",
     ["key Tab"], ["Wemblor frame.", "Aktueller Wert 7, Hilfe mit Fragezeichen"]),
    ("back into the list", ["key shift+Tab"], ["Speicher.", "F1: 5."]),
    ("clearing the memory hides the list; the window takes the focus",
     ["key backslash"], ["Wemblor frame.", "Speicher gelöscht"]),
    ("and the keys are heard again", ["key Escape", "type 3*3", "key Return"], ["3", "9"]),
    ("a stored error is said in words", ["type 1/0=", "key shift+F4"], ["Fehler", "F4: Fehler"]),
])

VERARIDI = ("Doruvovovavorar HV", [
    ("the start", [], ["Umax in Volt text."]),
    ("Umax typed at a person's pace, without flooding the screen reader",
     ["key ctrl+a", "type 200"], ["Strom 907,853µA…"]),
    ("a field says its unit", ["key Tab", "key Tab", "key Tab", "key Tab"],
     ["Pmax in Milliwatt text."]),
    ("the design", ["key ctrl+a", "type 250", "key shift+Tab", "key shift+Tab", "key ctrl+a",
                    "type 10000", "key shift+Tab", "key ctrl+a", "type 10"],
     ["U2 in Volt text.", "…Abweichung -83,34%"]),
    ("an unreadable load", ["key Tab", "key Tab", "key Tab", "key Tab", "key ctrl+a", "type abc"],
     ["RL in Ohm text.", "keine Lösung"]),
    ("the load typed over: everything since the failure is said",
     ["key ctrl+a", "type 1k5"],
     ["Strom 1,110926mA, R2 (Kette) 180K(50 Stück), R1 82M, U2 erreicht 1,666358V, "
      "Abweichung -83,34%"]),
])

DORUVOVOVAVORAR = ("^Doruvovovavorar", [
    ("the start", [], ["R2 in Ohm text."]),
    ("a number typed into U1 until nothing follows from it: the failure is said",
     ["key Tab", "key Tab", "key ctrl+a", "type 1", "pause 1.5", "type " + "0" * 160],
     ["U1 in Volt text.", "Strom 333,3333µA, U2 erreicht 500mV, U2 von 495 bis 505 Millivolt",
      "keine Lösung"]),
    ("back to 5 V", ["key ctrl+a", "type 5"], ["Strom 1,666667mA, U2 erreicht 2,5V…"]),
    ("the modes say what is given and sought, then the results they seek",
     ["key Tab", "key Tab", "key Tab", "key Down", "pause 1", "key Down"],
     ["Gegeben U1, U2, gesucht R1, R2.",
      "U2 2,5, Strom 113,6364µA, U2 erreicht 2,5V, R2 gewählt 22K, R1 gewählt 22K, "
      "Abweichung 0,00%",
      "Gegeben U1, U2, R1, gesucht R2.",
      "R1 22K, Strom 113,6364µA, U2 erreicht 2,5V, R2 gewählt 22K, Abweichung 0,00%"]),
    ("the tolerance range in brief",
     ["key Tab", "key Tab", "key ctrl+a", "type 5"],
     ["Toleranz in Prozent text.", "U2 von 2,375 bis 2,625 Volt"]),
    ("no range", ["key ctrl+a", "type 150"], ["Bereich keine Lösung"]),
])

TOOLS = {"wemblor": WEMBLOR, "veraridi": VERARIDI, "doruvovovavorar": DORUVOVOVAVORAR}


def run_orca(preferences):
    """Orca with `preferences`, its debug output on the terminal. Orca
    refuses to start beside another Orca of the same user, in whatever
    session that one runs: this one keeps to its own desktop."""
    import runpy
    orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
    start = orca["main"]
    start.__globals__["otherOrcas"] = lambda: []
    sys.argv = ["orca", "-u", preferences, "--debug-file=/dev/tty"]
    return start()


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 2 and arguments[0] == "--orca":
        return run_orca(arguments[1])
    transcript = "--transcript" in arguments
    if transcript:
        arguments.remove("--transcript")
    language = "C.UTF-8"
    if "--orca-language" in arguments[:-1]:
        at = arguments.index("--orca-language")
        language = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) != 2 or arguments[0] not in TOOLS:
        print("usage: screen_reader_test.py {%s} BINARY [--transcript] [--orca-language LANG]"
              % "|".join(TOOLS), file=sys.stderr)
        return 2
    title, steps = TOOLS[arguments[0]]
    session = Session(language)
    failures = []
    try:
        session.start()
        heard = len(session.speech())
        session.start_tool(arguments[1], title)
        for what, actions, expected in steps:
            for action in actions:
                session.act(action)
            step_start = heard
            try:
                heard = session.wait_for(heard, expected, what)
                print("ok: " + what)
            except Failure as failure:
                failures.append(str(failure))
                print("FAILED: " + str(failure))
                heard = len(session.speech())
            if transcript:
                # What else came right after, for the listener's whole picture.
                time.sleep(1.5)
                heard = len(session.speech())
                print("   keys: " + ", ".join(actions) if actions else "   (start)")
                for utterance in session.speech()[step_start:heard]:
                    print("   Orca: " + utterance)
        floods = session.flood()
        if floods:
            failures.append("Orca dropped %d events for a flood" % floods)
            print("FAILED: Orca dropped %d events for a flood" % floods)
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        failures.append(str(failure))
        print("FAILED: " + str(failure))
    finally:
        session.stop()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
