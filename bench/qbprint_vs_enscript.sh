#!/usr/bin/env bash
# The print preview side by side with the usual text-to-PDF pair: a 60-page colour print stream
# (titles struck twice in green, lines in the four inks, bold lines, underlined words, footers,
# form feeds) through qbprint, and the same text through enscript and ps2pdf. Prints the median
# wall time of each over RUNS runs (after one warm-up) and their ratio.
#   bench/qbprint_vs_enscript.sh [QBPRINT [RUNS]]      (apt-get install enscript ghostscript)
set -euo pipefail
qbprint=$(realpath "${1:-build/qbprint}")
runs=${2:-7}
for tool in enscript ps2pdf python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install enscript ghostscript python3)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The stream as the colour print sends it for 60 pages of 61 lines (page size 60), and the
# same printed text, one line per printed line, 66 to the page.
python3 - <<'GENERATE'
ESC, RESET = b"\x1b", b"\x12\x1bW\x00"
INKS = [b"b", b"y", b"m", b"c"]
WORDS = "the quick brown fox jumps over a lazy dog while seven grey owls watch from an old oak".split()
stream, text = bytearray(RESET), []
for page in range(1, 61):
    title = f"Quarterly report, part {page}"
    line = " " * ((80 - len(title)) // 2) + title
    stream += b"\r" + ESC + b"m" + line.encode() + b"\r" + line.encode() + b"\n\n\n" + ESC + b"b" + ESC + b"\x12"
    text += [line, "", ""]
    for row in range(61):
        words = [WORDS[(page * 7 + row * 3 + k) % len(WORDS)] for k in range(12)]
        body = f"{row + 1:3d}  " + " ".join(words)
        if row % 5 == 4:  # a blue word underlined, the rest black: the passes of a coloured line
            first = body.index(words[0])
            mask = " " * first + words[0] + " " * (len(body) - first - len(words[0]))
            rest = body[:first] + " " * len(words[0]) + body[first + len(words[0]):]
            under = " " * first + "_" * len(words[0])
            stream += ESC + b"b" + mask.rstrip().encode() + b"\r" + under.encode() + b"\r"
            stream += ESC + b"b" + rest.encode() + b"\r\n"
        else:
            stream += ESC + INKS[row % 4] + body.encode() + b"\r"
            if row % 3 == 0:
                stream += body.encode() + b"\r"  # a bold line: struck twice
            stream += b"\n"
        text.append(body)
    stream += b"\n\r"  # the feed to the footer on line 66
    footer = " " * 24 + f" ___ 1. {page}___"
    stream += footer.encode() + b"\r\x0c"
    text += ["", footer]
open("job.prn", "wb").write(bytes(stream))
open("job.txt", "w").write("\n".join(text) + "\n")
GENERATE

# The median of RUNS wall times of a command, in seconds.
median_seconds() {
  "$@" >/dev/null 2>&1
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( end - start )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f\n", t[int((NR + 1) / 2)] / 1e9 }'
}

qbprint_run() { "$qbprint" job.prn qbprint.pdf; }
enscript_run() { enscript -q -B -L 66 -M Letter -f Courier10 --margins=18:18:18:18 -p enscript.ps job.txt && ps2pdf enscript.ps enscript.pdf; }

a=$(median_seconds qbprint_run)
b=$(median_seconds enscript_run)
echo "60 pages, $(stat -c %s job.prn) bytes of stream, median of $runs runs:"
echo "  qbprint            ${a} s  ($(stat -c %s qbprint.pdf) bytes of PDF)"
echo "  enscript + ps2pdf  ${b} s  ($(stat -c %s enscript.pdf) bytes of PDF)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "  ratio qbprint / enscript+ps2pdf: %.2f\n", a / b }'
