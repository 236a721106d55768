"""What the Wine benchmarks share: a Wine session of their own under the build folder
(display, locale, prefix kept between runs) and a scratch folder with quorlen.exe,
through the test bench's harness."""

import contextlib
import json
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))

from harness.context import BuildOutputs, WineTest  # noqa: E402
from harness.wine import WineSession  # noqa: E402


@contextlib.contextmanager
def wine_bench(build: Path, name: str):
    written = json.loads((build / "tests/e2e/outputs.json").read_text())
    outputs = BuildOutputs(**{key: (value if key == "shop_address" else Path(value))
                              for key, value in written.items()})
    session = WineSession(build / "bench-run")
    session.start(keep_prefix=True)
    bench = WineTest(session, "zh_CN.UTF-8", outputs, session.root / name)
    try:
        bench.prepare()
        yield bench
    finally:
        bench.end(failed=False)
        session.stop()


def median(values):
    return statistics.median(values)
