"""Reads the packaged copyright file with Debian's own parser of the format,
strictly, and checks what it tells a reader of the package: which licence and
whose copyright covers a file of the sources, and the full text of every
licence that it names, word for word as in LICENSES/.

usage: CheckCopyright.py COPYRIGHT_FILE SOURCE_DIR
"""
import sys
from pathlib import Path

from debian.copyright import Copyright

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
HOLDER = "2026 The Morobin developers"
# A file of each kind, and the licence that must cover it.
EXPECTED_LICENCES = {
    "app/main.cpp": "MIT",
    "CMakeLists.txt": "MIT",
    "ui/pictures/book.jpg": "MIT",
    "packaging/icons/hicolor/64x64/apps/io.github.morobin.Morobin.png": "MIT",
    "README.md": "MIT",
    "packaging/io.github.morobin.Morobin.metainfo.xml": "CC0-1.0",
}


def main(copyright_file: Path, source_dir: Path) -> list[str]:
    with copyright_file.open(encoding="utf-8") as text:
        copyright = Copyright(text, strict=True)
    # The parser only warns of a format that it does not know.
    problems = []
    if copyright.header.format != FORMAT:
        problems.append(f"Format is {copyright.header.format!r}, not {FORMAT!r}")

    for path, licence in EXPECTED_LICENCES.items():
        paragraph = copyright.find_files_paragraph(path)
        if paragraph is None:
            problems.append(f"no Files paragraph covers {path}")
            continue
        if paragraph.license.synopsis != licence:
            problems.append(f"{path} is under {paragraph.license.synopsis}, not {licence}")
        if paragraph.copyright != HOLDER:
            problems.append(f"{path} is copyright {paragraph.copyright!r}, not {HOLDER!r}")

    texts = {p.license.synopsis: p.license.text for p in copyright.all_license_paragraphs()}
    named = {p.license.synopsis for p in copyright.all_files_paragraphs()}
    for licence in sorted(named):
        if licence not in texts:
            problems.append(f"{licence} is named but its text is not given")
            continue
        expected = (source_dir / "LICENSES" / f"{licence}.txt").read_text(encoding="utf-8")
        lines = [line.rstrip() for line in expected.strip().splitlines()]
        if texts[licence].splitlines() != lines:
            problems.append(f"the text of {licence} differs from LICENSES/{licence}.txt")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]), Path(sys.argv[2]))
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)
