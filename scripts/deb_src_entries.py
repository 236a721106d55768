#!/usr/bin/env python3
"""Prints deb-src twins of this machine's own apt sources, in deb822 form.

    deb_src_entries.py URI...

Only the "deb" entries whose URI is one of the given ones are copied: the same
URIs, suites, components and options (Signed-By above all: apt refuses two
entries of one archive that trust different keys), with the type deb-src. So
the source packages come from the archive the machine already trusts, whatever
mirror it was set up with. Reads /etc/apt/sources.list (one-line form) and
/etc/apt/sources.list.d/*.list and *.sources (deb822 form).
"""
import pathlib
import sys

APT = pathlib.Path("/etc/apt")
# One-line options and their deb822 field names.
ONE_LINE_OPTIONS = {"signed-by": "Signed-By", "arch": "Architectures", "trusted": "Trusted"}


def deb822_stanzas(text):
    """[[line, ...], ...]: the stanzas of a .sources file, comments left out."""
    stanzas, lines = [], []
    for line in text.splitlines() + [""]:
        if not line.strip():
            if lines:
                stanzas.append(lines)
            lines = []
        elif not line.startswith("#"):
            lines.append(line)
    return stanzas


def fields(stanza):
    """{name: value} of a stanza; a continued value keeps its following lines."""
    found, name = {}, None
    for line in stanza:
        if line[0] in " \t" and name:
            found[name] += "\n" + line
        else:
            name, _, value = line.partition(":")
            found[name] = value.strip()
    return found


def from_deb822(text, uris):
    for stanza in deb822_stanzas(text):
        entry = fields(stanza)
        if "deb" not in entry.get("Types", "").split() or entry.get("Enabled", "yes") == "no":
            continue
        if set(entry.get("URIs", "").split()) & uris:
            entry["Types"] = "deb-src"
            yield entry


def from_one_line(text, uris):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] != "deb":
            continue
        options = {}
        if words[1].startswith("["):
            end = next(i for i, word in enumerate(words) if word.endswith("]"))
            for option in " ".join(words[1:end + 1]).strip("[]").split():
                name, _, value = option.partition("=")
                if name in ONE_LINE_OPTIONS:
                    options[ONE_LINE_OPTIONS[name]] = value.replace(",", " ")
            words = [words[0]] + words[end + 1:]
        uri, suite, components = words[1], words[2], words[3:]
        if uri in uris:
            yield {"Types": "deb-src", "URIs": uri, "Suites": suite,
                   "Components": " ".join(components), **options}


def main(uris):
    uris = {uri.rstrip("/") for uri in uris} | {uri.rstrip("/") + "/" for uri in uris}
    entries = []
    for path in [APT / "sources.list", *sorted((APT / "sources.list.d").glob("*.list"))]:
        if path.is_file():
            entries += from_one_line(path.read_text(), uris)
    for path in sorted((APT / "sources.list.d").glob("*.sources")):
        entries += from_deb822(path.read_text(), uris)
    print("\n\n".join("\n".join(f"{name}: {value}" for name, value in entry.items())
                      for entry in entries))
    return 0 if entries else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
