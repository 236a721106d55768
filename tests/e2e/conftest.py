"""Fixtures of the Windows tests: one Xvfb and one fresh Wine prefix per run, a
fresh wineserver and scratch folder per test, the locale as a parameter, and every
program a test started ended by its id, whatever way the test ends."""

import json
import os
import re
import signal
from pathlib import Path

import pytest

from harness.context import BuildOutputs, WineTest
from harness.wine import WineSession

REPOSITORY = Path(__file__).resolve().parents[2]
DEFAULT_LOCALE = "zh_CN.UTF-8"
# Generous for a loaded 2-core machine; a test that starts the program many times
# says so with its own mark.
DEFAULT_TIMEOUT_S = 240


def pytest_addoption(parser):
    parser.addoption("--build", default=os.environ.get("QUORLEN_BUILD", str(REPOSITORY / "build/windows")),
                     help="the Windows build folder (default build/windows)")


def pytest_configure(config):
    config.addinivalue_line("markers", "timeout(seconds): this test's own time limit")


@pytest.fixture(scope="session")
def outputs(pytestconfig) -> BuildOutputs:
    build = Path(pytestconfig.getoption("--build")).resolve()
    written = json.loads((build / "tests/e2e/outputs.json").read_text())
    return BuildOutputs(**{key: (value if key == "shop_address" else Path(value)) for key, value in written.items()})


@pytest.fixture(scope="session")
def run_root(pytestconfig) -> Path:
    return Path(pytestconfig.getoption("--build")).resolve() / "tests/e2e/run"


@pytest.fixture(scope="session")
def session(run_root) -> WineSession:
    session = WineSession(run_root)
    try:
        session.start()
        yield session
    finally:
        session.stop()


@pytest.fixture
def locale(request) -> str:
    """The Unix locale of the test's Wine processes; Wine takes the ANSI code page
    from it. Tests that run under others too parametrize it indirectly."""
    return getattr(request, "param", DEFAULT_LOCALE)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, f"report_{report.when}", report)


class TestTimeout(Exception):
    pass


@pytest.fixture(autouse=True)
def time_limit(request):
    mark = request.node.get_closest_marker("timeout")
    seconds = mark.args[0] if mark else DEFAULT_TIMEOUT_S

    def expire(signum, frame):
        raise TestTimeout(f"the test ran longer than {seconds} s")

    previous = signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)
    yield
    signal.alarm(0)
    signal.signal(signal.SIGALRM, previous)


@pytest.fixture
def wine(request, session, locale, outputs, run_root) -> WineTest:
    # A folder name Windows takes: no blanks or dots at the end, none of its reserved characters.
    name = re.sub(r"[^\w.+-]+", "_", request.node.name.replace("[", ".").rstrip("]")).rstrip("._")
    test = WineTest(session, locale, outputs, run_root / "tests" / name)
    test.prepare()
    try:
        yield test
    finally:
        report = getattr(request.node, "report_call", None)
        test.end(failed=report is None or report.failed)
