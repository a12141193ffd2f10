"""The two real programs the walk drives: the reference portal on free ports with a fresh data
folder, and the built client pointed at it. Both are stopped when the walk ends, however it ends."""

import json
import os
import re
import secrets
import signal
import subprocess
import tempfile
import threading
import time
import urllib.request
from pathlib import Path

READY_LINE = re.compile(r"veltra-portal ready: (https://\S+/mobile/) admin (http://\S+/)")
DEMO_EMAIL = "demo@veltra.example"


def stop_process(process, name, grace=10):
    """SIGTERM, then SIGKILL when it does not end within grace seconds."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        print(f"{name} did not end within {grace} s of SIGTERM; killing it")
        process.kill()
        process.wait()


class Portal:
    """veltra-portal with its own data folder; the demo password never leaves this object."""

    def __init__(self, build, data_dir, log_path):
        self.executable = build / "veltra-portal"
        self.data_dir = data_dir
        self.log_path = log_path
        # Known only to the portal (through a private file) and to the walk's typing.
        self.demo_password = secrets.token_urlsafe(18)
        self.process = None
        self.base_url = None
        self.admin_url = None

    @property
    def ca_certificate(self):
        return self.data_dir / "ca.pem"

    def start(self, timeout=240):
        with tempfile.NamedTemporaryFile("w", delete=False, prefix="walk-demo-") as password_file:
            os.chmod(password_file.name, 0o600)
            password_file.write(self.demo_password + "\n")
        try:
            self._launch(Path(password_file.name), timeout)
        finally:
            os.unlink(password_file.name)

    def _launch(self, password_file, timeout):
        # The first start of a data folder generates its sample content, the video with ffmpeg.
        log = open(self.log_path, "ab")
        self.process = subprocess.Popen(
            [str(self.executable), "--data-dir", str(self.data_dir), "--listen", "127.0.0.1:0",
             "--admin-listen", "127.0.0.1:0", "--demo-password-file", str(password_file),
             "--password-iterations", "1000"],
            stdout=subprocess.PIPE, stderr=log, text=True)
        ready = threading.Event()

        def read_console():
            for line in self.process.stdout:
                match = READY_LINE.search(line)
                if match and not ready.is_set():
                    self.base_url, self.admin_url = match.groups()
                    ready.set()

        threading.Thread(target=read_console, daemon=True).start()
        if not ready.wait(timeout):
            stop_process(self.process, "veltra-portal")
            raise RuntimeError(f"veltra-portal printed no ready line within {timeout} s "
                               f"(exit code {self.process.poll()}); see {self.log_path}")

    def stop(self):
        stop_process(self.process, "veltra-portal")

    def admin_get(self, path):
        with urllib.request.urlopen(self.admin_url + path, timeout=30) as answer:
            body = answer.read()
        return json.loads(body) if answer.headers.get_content_type() == "application/json" else body


class Client:
    """The built veltra, with its development-only portal override and its console in a log."""

    def __init__(self, build, log_path):
        self.executable = build / "veltra"
        self.log_path = log_path
        self.process = None

    def start(self, portal):
        environment = dict(os.environ)
        environment["VELTRA_DEV_SERVER_BASE_URL"] = portal.base_url
        environment["VELTRA_DEV_CA_CERTIFICATE"] = str(portal.ca_certificate)
        log = open(self.log_path, "ab")
        # WALK_CLIENT_WRAPPER runs the client under another program, a debugger for instance.
        self.process = subprocess.Popen(os.environ.get("WALK_CLIENT_WRAPPER", "").split() + [str(self.executable)], env=environment,
                                        stdout=log, stderr=subprocess.STDOUT)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        stop_process(self.process, "veltra")
