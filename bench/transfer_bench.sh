#!/usr/bin/env bash
# Transfer benchmark: halcyonparcels side by side, in one run, with tar | socat, an rsync daemon
# and cp -r (the local floor), over a veth pair between two network namespaces and over
# loopback, sources in tmpfs, stores in tmpfs and (large, huge, photos; as root) on ext4 in a
# loop-mounted image. iperf3 measures each link's own limit in the same run, and every tool's
# throughput is shown as a share of it.
#
#   bench/transfer_bench.sh [path/to/halcyonparcels-cli]     (default: build/halcyonparcels-cli)
#
# Environment:
#   RUNS=5           timed runs per tool and case; the median of each figure is printed
#   RUNS_LARGE, RUNS_HUGE, RUNS_PHOTOS, RUNS_SMALL, RUNS_MANY   per case, default RUNS
#   RUNS_SENDLIST=1  runs of the send-list memory case
#   CASES="large huge photos small many sendlist"
#   LINKS="veth loopback" as root, "loopback" otherwise (veth needs root)
#   TOOLS="halcyonparcels halcyonparcels-secure tar-socat rsync cp" (halcyonparcels: the plain
#                    protocol; halcyonparcels-secure: the secure link between the two copies)
#   MARGIN_MB=4096   memory left free beyond what a case's source and store take
#   STORES="tmpfs ext4" as root, "tmpfs" otherwise; ext4 serves the large, huge and photos cases
#   EXT4_DIR=/var/tmp  where the ext4 image (sparse, 2 GiB beyond the largest store) is made;
#                    it should be on a disk, not in memory
#   IPERF_SECONDS=5  length of each iperf3 measurement
#   OTHER_CLI=path   a second build of the program (e.g. the one before a change), run as the
#                    tool halcyonparcels-other in the same rounds as halcyonparcels; list
#                    halcyonparcels-other-secure in TOOLS for its secure link as well
#
# Cases: large (one file of 1 GiB), huge (one of 4 GiB, only when memory and tmpfs room allow),
# photos (2,000 files of 1-8 MB), small (10,000 x 4 KiB in 100 folders), many (100,000 x
# 0-1 KiB at depth 10), million (1,000,000 x 0-1 KiB at depth 10; not in the default run),
# sendlist (peak memory of the sending end at 1, 100,000 and 1,000,000
# empty files; halcyonparcels only, on the first link).
#
# Every run starts fresh processes on both ends under /usr/bin/time -v and an empty store, and
# its result is checked (file and folder count, total bytes, a SHA-256 of the one file in large
# and huge) before its time counts; a tool whose result is wrong is reported as failed.
# Run by hand, not by CI. Needs the Debian packages time, socat, rsync, iproute2, tar, perl;
# iperf3 for the link's limit and e2fsprogs (mkfs.ext4) with loop devices for the ext4 store,
# each left out with a note where missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=$(realpath "${1:-$here/../build/halcyonparcels-cli}")
runs=${RUNS:-5}
cases=${CASES:-large huge photos small many sendlist}
tools=${TOOLS:-halcyonparcels halcyonparcels-secure tar-socat rsync cp}
other_cli=
if [[ -n ${OTHER_CLI:-} ]]; then
  other_cli=$(realpath "$OTHER_CLI")
  [[ -x $other_cli ]] || { echo "no program at $OTHER_CLI" >&2; exit 1; }
  [[ $tools == *halcyonparcels-other* ]] || tools="halcyonparcels-other $tools"
fi
margin_mb=${MARGIN_MB:-4096}
if [[ $(id -u) -eq 0 ]]; then links=${LINKS:-veth loopback}; else links=${LINKS:-loopback}; fi
if [[ $(id -u) -eq 0 ]]; then stores=${STORES:-tmpfs ext4}; else stores=${STORES:-tmpfs}; fi
ext4_parent=${EXT4_DIR:-/var/tmp}
iperf_seconds=${IPERF_SECONDS:-5}

hp_port=2904    # fixed by the protocol
socat_port=2905
rsync_port=2906
iperf_port=2907
send_addr=10.29.4.1
recv_addr=10.29.4.2

for tool in /usr/bin/time socat rsync tar perl sha256sum; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
[[ -x $cli ]] || { echo "no program at $cli (build it first)" >&2; exit 1; }
if [[ $links == *veth* && $(id -u) -ne 0 ]]; then
  echo "the veth link needs root (LINKS=loopback runs without)" >&2; exit 1
fi

# As root the whole run lives in a mount namespace of its own: its tmpfs goes away with it
# whatever way the script ends.
if [[ $(id -u) -eq 0 && -z ${HP_BENCH_INSIDE:-} ]]; then
  exec env HP_BENCH_INSIDE=1 unshare --mount --propagation private -- "$0" "$cli"
fi
# The facilities that only part of the run needs; what is missing is said in the output.
have_iperf=1
command -v iperf3 >/dev/null || have_iperf=
ext4_note=
if [[ $stores == *ext4* ]]; then
  if [[ $(id -u) -ne 0 ]]; then ext4_note="the ext4 store needs root (to mount its image)"
  elif ! command -v mkfs.ext4 >/dev/null; then ext4_note="no mkfs.ext4 (Debian package e2fsprogs)"
  elif ! command -v losetup >/dev/null; then ext4_note="no losetup (Debian package mount)"
  elif [[ ! -e /dev/loop-control ]]; then ext4_note="no loop devices (/dev/loop-control)"
  elif [[ ! -d $ext4_parent ]]; then ext4_note="no folder $ext4_parent for its image"
  fi
  if [[ -n $ext4_note ]]; then
    echo "ext4 store left out: $ext4_note" >&2
    stores=${stores//ext4/}
  fi
fi

# ---------------------------------------------------------------- work area and namespaces

mounted=
if [[ $(id -u) -eq 0 ]]; then
  work=$(mktemp -d /tmp/hp-bench.XXXXXX)
  mount -t tmpfs -o size=90%,nr_inodes=0 hp-bench "$work"
  mounted=1
else
  work=$(mktemp -d /dev/shm/hp-bench.XXXXXX)
fi
mkdir -p "$work/results"
store=$work/store           # the store of the case being run, see use_store

# The ext4 store: a sparse image on disk (not in memory, whose tmpfs holds the sources), on a
# loop device, mounted below the work area; made once, before the first case that uses it.
ext4_dir='' ext4_loop='' ext4_mnt=''
make_ext4() {
  [[ -n $ext4_mnt ]] && return 0
  local gb=$1
  ext4_dir=$(mktemp -d "$ext4_parent/hp-bench-ext4.XXXXXX")
  truncate -s "${gb}G" "$ext4_dir/store.img"
  # Initialised in full now, so that no lazy initialisation writes in the background of a run.
  mkfs.ext4 -q -F -E lazy_itable_init=0,lazy_journal_init=0 "$ext4_dir/store.img"
  ext4_loop=$(losetup --find --show "$ext4_dir/store.img")
  ext4_mnt=$work/ext4
  mkdir -p "$ext4_mnt"
  mount -t ext4 "$ext4_loop" "$ext4_mnt"
}
drop_ext4() {
  if [[ -n $ext4_mnt ]]; then umount "$ext4_mnt" 2>/dev/null || true; fi
  if [[ -n $ext4_loop ]]; then losetup -d "$ext4_loop" 2>/dev/null || true; fi
  if [[ -n $ext4_dir ]]; then rm -rf "$ext4_dir"; fi
  ext4_mnt='' ext4_loop='' ext4_dir=''
}
use_store() {
  case $1 in
    tmpfs) store=$work/store ;;
    ext4) store=$ext4_mnt/store ;;
  esac
}

send_holder= recv_holder=   # the sleeping processes that keep the two namespaces alive
background=()               # every end still running, for the cleanup
cleanup() {
  local pid
  for pid in "${background[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in $send_holder $recv_holder; do kill "$pid" 2>/dev/null || true; done
  drop_ext4
  if [[ -n $mounted ]]; then
    umount "$work" 2>/dev/null || true; rmdir "$work" 2>/dev/null || true
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A network namespace held by a sleeping process; prints the holder's pid.
new_namespace() {
  unshare --net -- sleep infinity &
  local pid=$! own
  own=$(readlink /proc/self/ns/net)
  until [[ -e /proc/$pid/ns/net && $(readlink "/proc/$pid/ns/net") != "$own" ]]; do
    sleep 0.01
  done
  echo "$pid"
}

# Two namespaces joined by a veth pair; freed with their holders, the pair with them.
make_namespaces() {
  new_namespace > "$work/holder"; send_holder=$(< "$work/holder")
  new_namespace > "$work/holder"; recv_holder=$(< "$work/holder")
  local s=(nsenter --net="/proc/$send_holder/ns/net" --)
  local r=(nsenter --net="/proc/$recv_holder/ns/net" --)
  "${s[@]}" ip link add hpb-send type veth peer name hpb-recv netns "$recv_holder"
  "${s[@]}" ip addr add "$send_addr/24" dev hpb-send
  "${r[@]}" ip addr add "$recv_addr/24" dev hpb-recv
  "${s[@]}" ip link set lo up; "${s[@]}" ip link set hpb-send up
  "${r[@]}" ip link set lo up; "${r[@]}" ip link set hpb-recv up
}

# in_send / in_recv prefix a command to run it at that end; addr is where the receiver listens.
use_link() {
  case $1 in
    veth)
      in_send=(nsenter --net="/proc/$send_holder/ns/net" --)
      in_recv=(nsenter --net="/proc/$recv_holder/ns/net" --)
      addr=$recv_addr ;;
    loopback)
      # As root both ends share the receiving namespace, whose loopback and ports are private.
      if [[ -n $recv_holder ]]; then
        in_recv=(nsenter --net="/proc/$recv_holder/ns/net" --)
      else
        in_recv=()
      fi
      in_send=("${in_recv[@]}")
      addr=127.0.0.1 ;;
  esac
}

# ---------------------------------------------------------------- helpers

now_ns() { date +%s%N; }

# "peak_kB cpu_seconds" from a /usr/bin/time -v report.
time_figures() {
  awk -F': ' '/Maximum resident set size/ {kb = $2}
              /User time/ {cpu += $2} /System time/ {cpu += $2}
              END {printf "%d %.2f\n", kb, cpu}' "$1"
}

# "files folders bytes" below a directory.
tree_stats() {
  find "$1" -mindepth 1 \( -type f -printf 'f %s\n' \) -o \( -type d -printf 'd 0\n' \) |
    awk '$1 == "f" {f++; b += $2} $1 == "d" {d++} END {printf "%d %d %.0f\n", f, d, b}'
}

mem_available_mb() { awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo; }
tmpfs_room_mb() { df -BM --output=avail "$work" | tail -1 | tr -dc 0-9; }

# True while something listens on TCP port $2 in the namespace of end $1.
listening() {
  local hex; hex=$(printf '%04X' "$2")
  local -n prefix=in_$1
  "${prefix[@]}" cat /proc/net/tcp | grep -Eq "^ *[0-9]+: [0-9A-F]{8}:$hex 00000000:0000 0A"
}
wait_listening() {
  local i
  for i in $(seq 1000); do listening "$1" "$2" && return 0; sleep 0.01; done
  echo "nothing listens on port $2" >&2; return 1
}

# The first child of a process (the program that /usr/bin/time runs).
child_of() {
  local pid i
  for i in $(seq 500); do
    pid=$(pgrep -P "$1" | head -1) && [[ -n $pid ]] && { echo "$pid"; return 0; }
    sleep 0.01
  done
  return 1
}

fresh_store() { rm -rf "$store"; mkdir -p "$store"; }

# A run that fails ends the ends it started (each one's program too, which /usr/bin/time or sh
# runs as a child) and says why.
fail() {
  local pid
  for pid in "${background[@]}"; do pkill -P "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  background=()
  echo "$*" >&2
  return 1
}

# ---------------------------------------------------------------- tools
# Each run_<tool> SRC moves SRC/data into $store/data and prints one line:
#   wall_ms send_peak_kB send_cpu_s recv_peak_kB recv_cpu_s
# or fails (non-zero) with its reason on standard error.

# The clock stops when the receiving end prints its completion status for the transfer (the
# sending end can return before the receiver has stored everything) and the sending end has
# exited, whichever is later.
# halcyonparcels: the plain protocol (both ends with HALCYONPARCELS_LINK=plain);
# halcyonparcels-secure: the same two programs over the secure link (TLS 1.3, hashed files).
run_halcyonparcels_secure() { link_mode=secure run_halcyonparcels "$@"; }
# halcyonparcels-other: OTHER_CLI at both ends, the plain protocol.
run_halcyonparcels_other() { program=$other_cli run_halcyonparcels "$@"; }
# halcyonparcels-other-secure: OTHER_CLI at both ends, the secure link (only when listed in TOOLS).
run_halcyonparcels_other_secure() { link_mode=secure program=$other_cli run_halcyonparcels "$@"; }
run_halcyonparcels() {
  local src=$1 fifo=$work/receive.fifo line= out mode=${link_mode:-plain} cli=${program:-$cli}
  fresh_store
  rm -f "$fifo"; mkfifo "$fifo"
  "${in_recv[@]}" env HALCYONPARCELS_LINK="$mode" /usr/bin/time -v -o "$work/recv.time" \
    "$cli" receive --store "$store" > "$fifo" 2> "$work/recv.err" &
  local time_pid=$!; background+=("$time_pid")
  exec {out}< "$fifo"
  until [[ $line == "Server running" ]]; do
    IFS= read -r -t 30 line <&"$out" || { fail "receiver did not start"; return 1; }
  done
  local receiver; receiver=$(child_of "$time_pid") || { fail "no receiver process"; return 1; }
  local start; start=$(now_ns)
  "${in_send[@]}" env HALCYONPARCELS_LINK="$mode" /usr/bin/time -v -o "$work/send.time" \
    "$cli" send --to "$addr" "$src/data" > "$work/send.log" 2>&1 &
  local send_pid=$!; background+=("$send_pid")
  # A sending end that has ended leaves the receiver 20 s to report (what is still in flight
  # then takes well under a second).
  local waited=0 read_status
  until [[ $line == "Receiving complete." || $line == "Some files may not received." ]]; do
    read_status=0; IFS= read -r -t 1 line <&"$out" || read_status=$?
    (( read_status == 0 )) && continue
    (( read_status > 128 )) || { fail "receiver ended without a result"; return 1; }
    if ! kill -0 "$send_pid" 2>/dev/null && (( ++waited > 20 )); then
      fail "receiver reported nothing within 20 s of the sender's end"; return 1
    fi
  done
  local received; received=$(now_ns)
  local status=0; wait "$send_pid" || status=$?
  local sent; sent=$(now_ns)
  kill -INT "$receiver"; wait "$time_pid" || true
  exec {out}<&-
  background=()
  if [[ $line != "Receiving complete." ]]; then echo "receiver: $line" >&2; return 1; fi
  if [[ $status -ne 0 ]] || ! grep -q '^Transfer complete\.$' "$work/send.log"; then
    echo "sender: $(tail -1 "$work/send.log")" >&2; return 1
  fi
  local end=$(( received > sent ? received : sent ))
  echo "$(( (end - start) / 1000000 )) $(time_figures "$work/send.time")" \
       "$(time_figures "$work/recv.time")"
}

# socat copies in its default 8 KiB pieces; --hard-dereference makes tar send every file whole
# (the photos source may be hard links, see make_photos). The clock stops when the receiving
# pipeline has ended; for each end /usr/bin/time reports the largest process and the CPU of all.
run_tar_socat() {
  local src=$1
  fresh_store
  "${in_recv[@]}" /usr/bin/time -v -o "$work/recv.time" sh -c \
    "socat -u TCP-LISTEN:$socat_port,bind=$addr,reuseaddr - | tar -x -C '$store'" &
  local receive_pid=$!; background+=("$receive_pid")
  wait_listening recv "$socat_port" || { fail "socat does not listen"; return 1; }
  local start; start=$(now_ns)
  "${in_send[@]}" /usr/bin/time -v -o "$work/send.time" sh -c \
    "tar -c --hard-dereference -C '$src' data | socat -u - TCP:$addr:$socat_port" ||
    { fail "tar|socat sending end failed"; return 1; }
  wait "$receive_pid" || { fail "tar|socat receiving end failed"; return 1; }
  local end; end=$(now_ns)
  background=()
  echo "$(( (end - start) / 1000000 )) $(time_figures "$work/send.time")" \
       "$(time_figures "$work/recv.time")"
}

# A daemon of its own per run in the receiving namespace, so its report covers this transfer:
# it waits for the children it forks per connection, whose memory and CPU /usr/bin/time then
# counts. The client returns once the daemon's end has confirmed the whole transfer.
run_rsync() {
  local src=$1 conf=$work/rsyncd.conf
  fresh_store
  {
    echo "use chroot = no"
    [[ $(id -u) -eq 0 ]] && printf 'uid = 0\ngid = 0\n'
    printf '[store]\n  path = %s\n  read only = no\n' "$store"
  } > "$conf"
  "${in_recv[@]}" /usr/bin/time -v -o "$work/recv.time" rsync --daemon --no-detach \
    --config="$conf" --address="$addr" --port="$rsync_port" --log-file=/dev/null &
  local time_pid=$!; background+=("$time_pid")
  wait_listening recv "$rsync_port" || { fail "the rsync daemon does not listen"; return 1; }
  local daemon; daemon=$(child_of "$time_pid") || { fail "no rsync daemon process"; return 1; }
  local start; start=$(now_ns)
  "${in_send[@]}" /usr/bin/time -v -o "$work/send.time" rsync -a "$src/data" \
    "rsync://$addr:$rsync_port/store/" || { fail "rsync client failed"; return 1; }
  local end; end=$(now_ns)
  while pgrep -P "$daemon" > /dev/null; do sleep 0.01; done
  kill -TERM "$daemon"; wait "$time_pid" || true
  background=()
  echo "$(( (end - start) / 1000000 )) $(time_figures "$work/send.time")" \
       "$(time_figures "$work/recv.time")"
}

# The local floor: one process, reported as the receiving end.
run_cp() {
  local src=$1
  fresh_store
  local start; start=$(now_ns)
  "${in_recv[@]}" /usr/bin/time -v -o "$work/recv.time" cp -r "$src/data" "$store/" ||
    { fail "cp failed"; return 1; }
  local end; end=$(now_ns)
  echo "$(( (end - start) / 1000000 )) - - $(time_figures "$work/recv.time")"
}

# The store must hold what the source holds; prints the reason when it does not.
verify() {
  local src=$1 name=$2 want got
  want=$(< "$src/stats")
  [[ -d $store/data ]] || { echo "the store has no data folder"; return 1; }
  got=$(tree_stats "$store/data")
  [[ $got == "$want" ]] || { echo "store has $got (files folders bytes), source $want"; return 1; }
  if [[ -f $src/sum ]]; then
    got=$(cd "$store/data" && sha256sum -- *)
    [[ $got == "$(< "$src/sum")" ]] || { echo "checksum differs"; return 1; }
  fi
}

# ---------------------------------------------------------------- cases
# make_<case> DIR writes the source into DIR/data; bytes_<case> is its size, for the memory check.

bytes_large() { echo $((1 << 30)); }
make_large() { head -c $((1 << 30)) /dev/urandom > "$1/data/one-gib.bin"; }

bytes_huge() { echo $((4 << 30)); }
make_huge() { head -c $((4 << 30)) /dev/urandom > "$1/data/four-gib.bin"; }

# 2,000 sizes drawn evenly from 1-8 MB with a fixed seed, so every run has the same set.
photo_sizes() {
  perl -e 'srand(2904); print int(1e6 + rand(7e6 + 1)), "\n" for 1 .. 2000'
}
bytes_photos() { photo_sizes | awk '{b += $1} END {printf "%.0f\n", b}'; }
# The bodies are slices of one random 64 MiB blob (no tool here compresses or deduplicates).
# When memory is short for a source and a store of distinct files, the 2,000 names are hard
# links onto 200 distinct files (photo i onto file i mod 200, whose size it has); every tool
# still reads and writes each file whole.
photo_pool=2000
make_photos() {
  local dir=$1/data
  head -c $((64 << 20)) /dev/urandom > "$1/blob"
  photo_sizes | perl -e '
    my ($blob, $dir, $pool) = @ARGV;
    my @sizes = map { chomp; $_ } <STDIN>;
    open(my $b, "<:raw", $blob) or die; my $data = do { local $/; <$b> }; close $b;
    srand(29040);
    for my $i (0 .. $#sizes) {
      my $name = sprintf("%s/IMG_%04d.jpg", $dir, $i);
      if ($i >= $pool) { link(sprintf("%s/IMG_%04d.jpg", $dir, $i % $pool), $name) or die; next }
      open(my $f, ">:raw", $name) or die "$name: $!";
      print $f substr($data, int(rand(length($data) - $sizes[$i])), $sizes[$i]); close $f;
    }' "$1/blob" "$dir" "$photo_pool"
  rm "$1/blob"
}

bytes_small() { echo $((10000 * 4096)); }
make_small() {
  head -c $((10000 * 4096)) /dev/urandom > "$1/blob"
  perl -e '
    my ($blob, $dir) = @ARGV;
    open(my $b, "<:raw", $blob) or die; local $/; my $data = <$b>; close $b;
    for my $i (0 .. 9999) {
      my $folder = sprintf("%s/folder%02d", $dir, int($i / 100));
      mkdir $folder unless -d $folder;
      open(my $f, ">:raw", "$folder/file$i") or die; print $f substr($data, $i * 4096, 4096);
      close $f;
    }' "$1/blob" "$1/data"
  rm "$1/blob"
}

# A binary tree of folders ten levels deep (1,024 leaf folders); the files, 0-1 KiB each, sit
# in the leaves. million: the same tree with ten times the files.
bytes_many() { echo $((100000 * 513)); }
make_many() { make_tree_of "$1" 100000; }
bytes_million() { echo $((1000000 * 513)); }
make_million() { make_tree_of "$1" 1000000; }
make_tree_of() {
  head -c $((1 << 20)) /dev/urandom > "$1/blob"
  perl -e '
    my ($blob, $dir, $count) = @ARGV;
    open(my $b, "<:raw", $blob) or die; local $/; my $data = <$b>; close $b;
    srand(2904);
    my @leaves;
    for my $l (0 .. 1023) {
      my $path = $dir;
      for my $level (0 .. 9) { $path .= "/d" . (($l >> $level) & 1); mkdir $path unless -d $path }
      push @leaves, $path;
    }
    for my $i (0 .. $count - 1) {
      my $size = int(rand(1025));
      open(my $f, ">:raw", "$leaves[$i % 1024]/f$i") or die;
      print $f substr($data, int(rand(length($data) - $size)), $size); close $f;
    }' "$1/blob" "$1/data" "$2"
  rm "$1/blob"
}

# N empty files in folders of at most 1,000.
make_empty_files() {
  perl -e '
    my ($dir, $n) = @ARGV;
    for my $i (0 .. $n - 1) {
      my $folder = sprintf("%s/f%04d", $dir, int($i / 1000));
      mkdir $folder if $i % 1000 == 0;
      open(my $f, ">", "$folder/e$i") or die; close $f;
    }' "$1/data" "$2"
}

label_of() {
  case $1 in
    large) echo "1 GiB, one file" ;;
    huge) echo "4 GiB, one file" ;;
    photos) echo "2,000 photos of 1-8 MB" ;;
    small) echo "10,000 x 4 KiB in 100 folders" ;;
    many) echo "100,000 x 0-1 KiB, depth 10" ;;
    million) echo "1,000,000 x 0-1 KiB, depth 10" ;;
  esac
}

# Whether a source and a store of $1 bytes fit (plus the margin); prints why not. With the
# store on ext4 ($2) only the source lives in memory (the store's page cache can be given back).
room_for() {
  local copies=2
  [[ ${2:-tmpfs} == ext4 ]] && copies=1
  local need_mb=$(( copies * $1 / 1048576 + margin_mb )) mem room
  mem=$(mem_available_mb); room=$(tmpfs_room_mb)
  if (( mem < need_mb )); then
    echo "needs ${need_mb} MB of available memory (source, store and margin), has ${mem} MB"
    return 1
  fi
  if (( room < copies * $1 / 1048576 )); then
    echo "needs $(( copies * $1 / 1048576 )) MB of tmpfs room, has ${room} MB"; return 1
  fi
  if [[ ${2:-tmpfs} == ext4 ]]; then
    local disk_mb; disk_mb=$(df -BM --output=avail "$ext4_parent" | tail -1 | tr -dc 0-9)
    if (( disk_mb < $1 / 1048576 + 4096 )); then
      echo "needs $(( $1 / 1048576 + 4096 )) MB free in $ext4_parent for the ext4 image, has ${disk_mb} MB"
      return 1
    fi
  fi
}

# The link's own limit: iperf3 (its default 128 KiB writes, then zero-copy with -Z) from the
# sending end to a one-shot server at the receiving end; prints "MB/s zero-copy-MB/s" of what
# the server received, "-" for a figure it could not get.
iperf_link() {
  local mode out rates=()
  for mode in plain zerocopy; do
    local extra=()
    [[ $mode == zerocopy ]] && extra=(-Z)
    "${in_recv[@]}" iperf3 -s -1 -B "$addr" -p "$iperf_port" > /dev/null 2>&1 &
    local server=$!; background+=("$server")
    if ! wait_listening recv "$iperf_port" 2> /dev/null; then
      kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true
      background=(); rates+=(-); continue
    fi
    if out=$("${in_send[@]}" iperf3 -c "$addr" -p "$iperf_port" -t "$iperf_seconds" -J "${extra[@]}" 2> /dev/null); then
      rates+=("$(perl -MJSON::PP -e 'local $/; my $j = decode_json(<STDIN>);
        printf "%.0f\n", $j->{end}{sum_received}{bits_per_second} / 8e6' <<< "$out" 2> /dev/null || echo -)")
    else
      rates+=(-)
    fi
    wait "$server" 2> /dev/null || true
    background=()
  done
  echo "${rates[*]}"
}

# ---------------------------------------------------------------- running and reporting

# Median of each column of the run lines in a file ("-" stays "-").
medians() {
  awk '{for (c = 1; c <= NF; c++) v[c, NR] = $c; n = NR; cols = NF}
       END {
         for (c = 1; c <= cols; c++) {
           if (v[c, 1] == "-") { printf "- "; continue }
           for (i = 1; i <= n; i++) a[i] = v[c, i] + 0
           for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
             t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
           m = (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
           printf "%s ", m
         }
         print ""
       }' "$1"
}

runs_for() {
  local var=RUNS_${1^^}
  echo "${!var:-$runs}"
}

# Runs the tools in rounds (one run of each per round, so that a change in the machine's load
# falls on all of them alike, in an order that turns from round to round), checking every result.
bench_case() {
  local link=$1 name=$2 kind=$3 src=$work/src reason n i tool line key
  key=$link-$name-$kind
  n=$(runs_for "$name")
  for tool in $tools; do rm -f "$work/results/$key-$tool" "$work/results/$key-$tool.failed"; done
  local -a order
  read -r -a order <<< "$tools"
  for i in $(seq "$n"); do
    # Each round starts one tool further along: on a virtual machine that hands freed memory back
    # to its host, the first writes into new pages cost more the longer the memory has been
    # free, so a tool that always ran right after another's store was removed would be favoured.
    for tool in "${order[@]:$(( (i - 1) % ${#order[@]} ))}" "${order[@]:0:$(( (i - 1) % ${#order[@]} ))}"; do
      [[ -f $work/results/$key-$tool.failed ]] && continue
      if ! line=$("run_${tool//-/_}" "$src" 2> "$work/tool.err"); then
        echo "failed: $(tail -1 "$work/tool.err")" > "$work/results/$key-$tool.failed"
        continue
      fi
      if ! reason=$(verify "$src" "$name"); then
        echo "failed: $reason" > "$work/results/$key-$tool.failed"; continue
      fi
      echo "$line" >> "$work/results/$key-$tool"
    done
    echo "  $name on $kind: round $i of $n done" >&2
  done
  rm -rf "$store"
  report_case "$key" "$name" "$n" "$kind"
}

fmt_mb() { [[ $1 == - ]] && echo - || awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

# The share of the link's limit (iperf3 with 128 KiB writes) is MB/s over iperf3's MB/s; for
# cp -r, which uses no link, it says how the local floor compares with the link.
report_case() {
  local key=$1 name=$2 n=$3 kind=$4 files bytes tool base_tar= base_cp= m label
  label="$(label_of "$name"), $kind"
  read -r files _ bytes < "$work/src/stats"
  for tool in tar-socat cp; do
    [[ -s $work/results/$key-$tool ]] || continue
    m=$(medians "$work/results/$key-$tool" | cut -d' ' -f1)
    [[ $tool == cp ]] && base_cp=$m || base_tar=$m
  done
  for tool in $tools; do
    local file=$work/results/$key-$tool
    if [[ -f $file.failed ]]; then
      printf '| %s | %s | | %s | | | | | | | | | |\n' "$label" "$tool" "$(< "$file.failed")"
      continue
    fi
    local wall send_kb send_cpu recv_kb recv_cpu
    read -r wall send_kb send_cpu recv_kb recv_cpu < <(medians "$file")
    local shown=$tool
    [[ $tool == tar-socat ]] && shown='tar\|socat'
    [[ $tool == cp ]] && shown='cp -r'
    [[ $tool == halcyonparcels-other ]] && shown="halcyonparcels ($(basename "$other_cli"))"
    [[ $tool == halcyonparcels-other-secure ]] &&
      shown="halcyonparcels-secure ($(basename "$other_cli"))"
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$label" "$shown" "$n" \
      "$(awk -v ms="$wall" -v tar="$base_tar" -v cp="$base_cp" -v bytes="$bytes" -v files="$files" \
             -v link="$link_mbps" \
         'BEGIN {
           s = ms / 1000
           printf "%.3f | %s | %s | %.0f | %s | %.0f", s,
             tar == "" ? "-" : sprintf("%.2f", ms / tar), cp == "" ? "-" : sprintf("%.2f", ms / cp),
             bytes / 1e6 / s, link == "-" ? "-" : sprintf("%.2f", bytes / 1e6 / s / link), files / s
         }')" "$(fmt_mb "$send_kb")" "$send_cpu" "$(fmt_mb "$recv_kb")" "$recv_cpu"
  done
}

table_head() {
  echo
  echo "### $1 (medians; wall time until the last byte is stored)"
  echo
  echo "| case, store | tool | runs | wall s | × tar\\|socat | × cp -r | MB/s | × iperf3 | files/s | send peak MB | send CPU s | receive peak MB | receive CPU s |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
}

describe_link() {
  case $1 in
    veth) echo "veth pair between two network namespaces ($send_addr -> $recv_addr, MTU $("${in_send[@]}" cat /sys/class/net/hpb-send/mtu 2>/dev/null || echo 1500))" ;;
    loopback) [[ -n $recv_holder ]] && echo "loopback of a network namespace of its own" || echo "the machine's loopback" ;;
  esac
}

prepare_source() {
  local name=$1
  rm -rf "$work/src"; mkdir -p "$work/src/data"
  "make_$name" "$work/src"
  tree_stats "$work/src/data" > "$work/src/stats"
  local files want
  read -r files _ < "$work/src/stats"
  case $name in large | huge) want=1 ;; photos) want=2000 ;; small) want=10000 ;; many) want=100000 ;; million) want=1000000 ;; esac
  (( files == want )) || { echo "the $name source has $files files, not $want" >&2; exit 1; }
  if [[ $name == large || $name == huge ]]; then
    (cd "$work/src/data" && sha256sum -- *) > "$work/src/sum"
  fi
}

# Peak memory of the sending end for a send list of 1 (the baseline), 100,000 and 1,000,000
# empty files; the bytes per file are those above the baseline.
bench_sendlist() {
  local link=$1 n runs_here count base_kb= line
  runs_here=$(runs_for sendlist)
  [[ -n ${RUNS_SENDLIST:-} ]] || runs_here=1
  echo
  echo "### Send list: halcyonparcels over the $link link, empty files in folders of 1,000 (median of $runs_here)"
  echo
  echo "| empty files | wall s | send peak MB | bytes per file above 1 file | receive peak MB |"
  echo "|---|---|---|---|---|"
  for count in 1 100000 1000000; do
    if ! reason=$(room_for $(( count * 1024 ))); then
      echo "| $count | skipped: $reason | | | |"; continue
    fi
    rm -rf "$work/src"; mkdir -p "$work/src/data"
    make_empty_files "$work/src" "$count"
    tree_stats "$work/src/data" > "$work/src/stats"
    local results=$work/results/$link-sendlist-$count failed=
    rm -f "$results"
    for n in $(seq "$runs_here"); do
      if ! line=$(run_halcyonparcels "$work/src" 2> "$work/tool.err"); then
        failed="failed: $(tail -1 "$work/tool.err")"; break
      fi
      if ! reason=$(verify "$work/src" sendlist); then failed="failed: $reason"; break; fi
      echo "$line" >> "$results"
    done
    rm -rf "$store"
    if [[ -n $failed ]]; then echo "| $count | $failed | | | |"; continue; fi
    local wall send_kb recv_kb
    read -r wall send_kb _ recv_kb _ < <(medians "$results")
    [[ $count -eq 1 ]] && base_kb=$send_kb
    awk -v c="$count" -v ms="$wall" -v sk="$send_kb" -v rk="$recv_kb" -v base="$base_kb" 'BEGIN {
      printf "| %d | %.3f | %.1f | %s | %.1f |\n", c, ms / 1000, sk / 1024,
        (c == 1 || base == "") ? "-" : sprintf("%.0f", (sk - base) * 1024 / c), rk / 1024
    }'
  done
  rm -rf "$work/src"
}

# ---------------------------------------------------------------- main

# As root even a loopback-only run gets the namespaces, for its private loopback.
[[ $(id -u) -eq 0 ]] && make_namespaces
echo "Halcyonparcels transfer benchmark, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "program: $cli ($(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo '?'))"
echo "machine: $(uname -sr), $(nproc) CPUs, $(mem_available_mb) MB available, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "sources: tmpfs at $work; stores: ${stores:-none} (ext4: image on $ext4_parent, for large, huge, photos); tools: $tools"
# The ext4 image holds the largest store among the cases that use it, and 2 GiB more.
ext4_gb=0
if [[ $stores == *ext4* ]]; then
  for name in $cases; do
    case $name in large | huge | photos)
      gb=$(( ($("bytes_$name") + (1 << 30) - 1) / (1 << 30) + 2 ))
      (( gb > ext4_gb )) && ext4_gb=$gb ;;
    esac
  done
fi
[[ -n $ext4_note ]] && echo "ext4 store left out: $ext4_note"
[[ -n $have_iperf ]] || echo "iperf3 left out: not installed (Debian package iperf3); the × iperf3 column shows -"
sendlist_done=
for link in $links; do
  use_link "$link"
  use_store tmpfs
  echo
  echo "## $(describe_link "$link")"
  echo
  link_mbps=- link_zero_copy=-
  if [[ -n $have_iperf ]]; then
    echo "  iperf3 over the $link link" >&2
    read -r link_mbps link_zero_copy < <(iperf_link)
  fi
  echo "iperf3 over this link, in this run: $link_mbps MB/s with 128 KiB writes, $link_zero_copy MB/s zero-copy (-Z), ${iperf_seconds} s each."
  printed_head=
  for name in $cases; do
    if [[ $name == sendlist ]]; then
      [[ -n $sendlist_done ]] && continue
      bench_sendlist "$link"; sendlist_done=1; printed_head=; continue
    fi
    [[ -n $printed_head ]] || { table_head "$link"; printed_head=1; }
    kinds=tmpfs
    case $name in large | huge | photos) kinds=$stores ;; esac
    bytes=$("bytes_$name")
    if [[ $name == photos ]]; then
      photo_pool=2000
      if ! room_for "$bytes" > /dev/null; then
        photo_pool=200
        echo "  photos: memory is short for 2,000 distinct files; hard links onto 200" >&2
        # The source then holds a tenth of the bytes, the store all: room_for counts twice.
        bytes=$(( bytes / 10 * 11 / 2 ))
      fi
    fi
    runnable=()
    for kind in $kinds; do
      if ! reason=$(room_for "$bytes" "$kind"); then
        echo "| $(label_of "$name"), $kind | skipped: $reason | | | | | | | | | | | |"; continue
      fi
      runnable+=("$kind")
    done
    (( ${#runnable[@]} )) || continue
    echo "  $name: making the source" >&2
    prepare_source "$name"
    for kind in "${runnable[@]}"; do
      [[ $kind == ext4 ]] && make_ext4 "$ext4_gb"
      use_store "$kind"
      bench_case "$link" "$name" "$kind"
    done
    use_store tmpfs
    rm -rf "$work/src"
  done
done
echo
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
