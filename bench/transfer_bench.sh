#!/usr/bin/env bash
# Times a transfer over loopback into a tmpfs store, side by side in one run with a peer that
# moves the same data over TCP (tar -c | socat to socat | tar -x) and with cp -r as the local
# floor, for (a) one file of 1 GiB and (b) 10,000 files of 4 KiB in 100 folders.
#
#   bench/transfer_bench.sh [path/to/halcyonparcels-cli]      (default: build/halcyonparcels-cli)
#
# Environment: RUNS (default 3) timed runs per case, the median is printed; CASES ("large small"
# by default). Run by hand, not by CI. Needs /usr/bin/time, socat, tar. As root the script runs
# itself in a network namespace of its own (port 2904 and the loopback are private then) and
# mounts a tmpfs of its own; otherwise it uses the loopback it has and /dev/shm.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=$(realpath "${1:-$here/../build/halcyonparcels-cli}")
runs=${RUNS:-3}
cases=${CASES:-large small}
peer_port=2905

for tool in /usr/bin/time socat tar; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
[[ -x $cli ]] || { echo "no program at $cli (build it first)" >&2; exit 1; }

if [[ $(id -u) -eq 0 && -z ${HP_BENCH_INSIDE:-} ]] && command -v unshare >/dev/null; then
  exec env HP_BENCH_INSIDE=1 unshare --net --mount -- "$0" "$cli"
fi
if [[ -n ${HP_BENCH_INSIDE:-} ]]; then
  ip link set lo up
fi

work=$(mktemp -d /dev/shm/hp-bench.XXXXXX)
mounted=
if [[ $(id -u) -eq 0 ]] && mount -t tmpfs -o size=8g hp-bench "$work" 2>/dev/null; then
  mounted=1
fi
receiver_pid=
cleanup() {
  [[ -n $receiver_pid ]] && kill "$receiver_pid" 2>/dev/null || true
  [[ -n $mounted ]] && umount "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ns() { date +%s%N; }
peak_kb() { awk -F': ' '/Maximum resident set size/ {print $2}' "$1"; }

make_data() {
  local name=$1 dir=$work/src-$1
  mkdir -p "$dir"
  case $name in
    large) head -c $((1 << 30)) /dev/urandom > "$dir/one-gib.bin" ;;
    small)
      head -c $((10000 * 4096)) /dev/urandom > "$work/blob"
      for f in $(seq 0 99); do mkdir -p "$dir/folder$f"; done
      # 100 files per folder, each a different 4 KiB slice of the blob.
      for i in $(seq 0 9999); do
        dd if="$work/blob" of="$dir/folder$((i / 100))/file$i" bs=4096 skip="$i" count=1 \
          status=none
      done
      rm "$work/blob"
      ;;
  esac
}

# Each run prints "wall_seconds sender_peak_kB receiver_peak_kB"; the store is emptied first.

run_halcyonparcels() {
  local src=$1 store=$work/store log=$work/receive.log
  rm -rf "$store"; mkdir -p "$store"
  : > "$log"
  /usr/bin/time -v -o "$work/receive.time" "$cli" receive --store "$store" > "$log" 2>&1 &
  local time_pid=$!
  until grep -q '^Server running$' "$log"; do sleep 0.01; done
  receiver_pid=$(pgrep -P "$time_pid")
  local start end
  start=$(now_ns)
  /usr/bin/time -v -o "$work/send.time" "$cli" send --to 127.0.0.1 "$src"/* > "$work/send.log" 2>&1 ||
    { cat "$work/send.log" >&2; exit 1; }
  # The transfer is done when the receiving end has written its last byte.
  timeout 600 grep -q -m1 '^Receiving complete\.$' <(tail -n +1 -f "$log")
  end=$(now_ns)
  kill -INT "$receiver_pid"; wait "$time_pid" || true; receiver_pid=
  grep -q '^Transfer complete\.$' "$work/send.log" || { cat "$work/send.log" >&2; exit 1; }
  echo "$(( (end - start) / 1000000 )) $(peak_kb "$work/send.time") $(peak_kb "$work/receive.time")"
}

# True while something listens on 127.0.0.1:$1 (the kernel's table; no probe connection).
listening() {
  grep -qi "0100007F:$(printf '%04X' "$1") 00000000:0000 0A" /proc/net/tcp
}

run_tar_socat() {
  local src=$1 store=$work/store
  rm -rf "$store"; mkdir -p "$store"
  /usr/bin/time -v -o "$work/peer-receive.time" \
    sh -c "socat -u TCP-LISTEN:$peer_port,bind=127.0.0.1,reuseaddr - | tar -x -C '$store'" &
  local receive_pid=$!
  until listening "$peer_port"; do sleep 0.01; done
  local start end
  start=$(now_ns)
  /usr/bin/time -v -o "$work/peer-send.time" \
    sh -c "tar -c -C '$src' . | socat -u - TCP:127.0.0.1:$peer_port"
  wait "$receive_pid"
  end=$(now_ns)
  echo "$(( (end - start) / 1000000 )) $(peak_kb "$work/peer-send.time") $(peak_kb "$work/peer-receive.time")"
}

run_cp() {
  local src=$1 store=$work/store
  rm -rf "$store"; mkdir -p "$store"
  local start end
  start=$(now_ns)
  /usr/bin/time -v -o "$work/cp.time" cp -r "$src"/. "$store"/
  end=$(now_ns)
  echo "$(( (end - start) / 1000000 )) $(peak_kb "$work/cp.time") -"
}

# Median of the runs by wall time: prints that run's three figures.
median_of() {
  local fn=$1 src=$2 i
  for i in $(seq "$runs"); do "$fn" "$src"; done | sort -n | awk '{a[NR]=$0} END {print a[int((NR+1)/2)]}'
}

where="/dev/shm"
[[ -n $mounted ]] && where="a tmpfs of its own"
[[ -n ${HP_BENCH_INSIDE:-} ]] && where="$where, in a network namespace of its own"
echo "Halcyonparcels transfer benchmark: $(uname -sr), $(nproc) CPUs, store on $where"
echo "median of $runs runs; wall time from the sending end's start to the last byte stored"
printf '%-22s %-16s %9s %8s %14s %14s\n' case tool wall_s ratio send_peak_kB recv_peak_kB
for name in $cases; do
  make_data "$name"
  src=$work/src-$name
  case $name in
    large) label="1 GiB, one file" ;;
    small) label="10,000 x 4 KiB" ;;
  esac
  read -r hp_ms hp_send hp_recv < <(median_of run_halcyonparcels "$src")
  diff -r "$src" "$work/store" > /dev/null || { echo "store differs from the source" >&2; exit 1; }
  read -r peer_ms peer_send peer_recv < <(median_of run_tar_socat "$src")
  read -r cp_ms cp_peak _ < <(median_of run_cp "$src")
  for row in "halcyonparcels $hp_ms $hp_send $hp_recv" "tar|socat $peer_ms $peer_send $peer_recv" \
             "cp -r $cp_ms $cp_peak -"; do
    read -r tool ms send recv <<< "${row/cp -r/cp-r}"
    printf '%-22s %-16s %9.3f %8.2f %14s %14s\n' "$label" "${tool/cp-r/cp -r}" \
      "$(echo "$ms / 1000" | bc -l)" "$(echo "$ms / $peer_ms" | bc -l)" "$send" "$recv"
  done
  rm -rf "$src" "$work/store"
done
