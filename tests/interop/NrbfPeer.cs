// NrbfPeer: the .NET side of the MS-NRBF interop test. It defines playerData as the
// game's C# code does and uses the standard BinaryFormatter.
//   NrbfPeer identity            print the full name of this assembly
//   NrbfPeer write FILE          read "member=value" lines on stdin, serialize to FILE
//   NrbfPeer read FILE           deserialize FILE, print "member=value" lines
//   NrbfPeer bench N DIR         time N saves and N loads of DIR/player.fun
// Values: i:INT, b:0|1, s:HEX (UTF-8 bytes in hex), null, same:MEMBER (the same string
// instance as MEMBER holds at that point).
using System;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class playerData
{
    public int coin = 0;
    public int level = 0;
    public int Omz = -1;
    public int actichment = -1;
    public int keys = 0;
    public int legendryBook = -1;
    public int raraBook = -1;
    public int uniqueKey = -1;
    public int uniqueStar = -1;
    public int bossTicket = 0;
    public int experience = 0;
    public int experienceNeededToLevelUp = 0;
    public bool IsUnlockBlackHole;
    public bool IsUnlockForzen;
    public bool IsUnlocklighting;
    public bool IsUnlockLightingT;
    public bool IsUnlockNova;
    public bool IsUnlockNuke;
    public bool IsUnlockPlasma;
    public bool IsUnlockProton;
    public bool IsUnlockRocke;
    public bool IsUnlockSniper;
    public bool IsUnlockSoul;
    public bool IsUnlockSpike;
    public bool IsUnlockIce;
    public string IsEquiped = "Base";
    public bool IsPressdBig;
    public bool IsPressdFall;
    public bool IsPressdMrlucky;
    public bool IsPressdOX;
    public bool IsPressdProtein;
    public bool IsPressdRuleBreaker;
    public bool IsPressdSense;
    public bool IsPressdThanderbolt;
    public bool IsPressdUnBreakable;
    public bool IsPressdWorthLess;
    public int NoOfEquipedCard = 0;
    public bool IsUnlockBig;
    public bool IsUnlockFall;
    public bool IsUnlockMrlucky;
    public bool IsUnlockOX;
    public bool IsUnlockProtein;
    public bool IsUnlockRuleBreaker;
    public bool IsUnlockSense;
    public bool IsUnlockThanderbolt;
    public bool IsUnlockUnBreakable;
    public bool IsUnlockWorthLess;
    public bool IsUnlockbanda;
    public bool IsUnlockBlack;
    public bool IsUnlockHolmes;
    public bool IsUnlockRoi;
    public string IsEquipedChar = "Base";
    public string TimerReward = null;
    public int SnackLevelFinshed = 0;
    public int ColosseumLevelFinshed = 0;
    public int BossFinshed = 0;
    public bool X10;
    public bool X30;
    public bool X50;
    public bool X100;
    public bool X150;
    public bool X200;
    public bool X300;
    public bool X400;
    public bool X500;
    public bool X1000;
    public bool X2000;
    public bool X5000;
    public bool X10000;
}

// Reads a playerData whatever library identity the stream names.
sealed class AnyLibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "playerData") return typeof(playerData);
        throw new SerializationException("unexpected type " + typeName + " from " + assemblyName);
    }
}

static class Program
{
    static FieldInfo[] Fields()
    {
        // Declaration order, as the formatter writes them.
        FieldInfo[] fields = typeof(playerData).GetFields(BindingFlags.Public | BindingFlags.Instance);
        Array.Sort(fields, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
        return fields;
    }

    static string Hex(string s)
    {
        var sb = new StringBuilder();
        foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static string Unhex(string h)
    {
        var bytes = new byte[h.Length / 2];
        for (int i = 0; i < bytes.Length; i++) bytes[i] = Convert.ToByte(h.Substring(2 * i, 2), 16);
        return Encoding.UTF8.GetString(bytes);
    }

    static int Write(string file)
    {
        var data = new playerData();
        string line;
        while ((line = Console.In.ReadLine()) != null)
        {
            if (line.Length == 0) continue;
            int eq = line.IndexOf('=');
            FieldInfo f = typeof(playerData).GetField(line.Substring(0, eq));
            string v = line.Substring(eq + 1);
            if (v == "null") f.SetValue(data, null);
            else if (v.StartsWith("i:")) f.SetValue(data, int.Parse(v.Substring(2)));
            else if (v.StartsWith("b:")) f.SetValue(data, v.Substring(2) == "1");
            else if (v.StartsWith("s:")) f.SetValue(data, Unhex(v.Substring(2)));
            else if (v.StartsWith("same:")) f.SetValue(data, typeof(playerData).GetField(v.Substring(5)).GetValue(data));
            else throw new ArgumentException("bad value " + line);
        }
        using (FileStream fs = File.Create(file)) new BinaryFormatter().Serialize(fs, data);
        return 0;
    }

    static int Read(string file)
    {
        object root;
        using (FileStream fs = File.OpenRead(file))
        {
            var bf = new BinaryFormatter();
            bf.Binder = new AnyLibraryBinder();
            root = bf.Deserialize(fs);
        }
        var data = root as playerData;
        if (data == null) { Console.Error.WriteLine("root is not a playerData"); return 1; }
        foreach (FieldInfo f in Fields())
        {
            object v = f.GetValue(data);
            string text;
            if (v == null) text = "null";
            else if (v is int) text = "i:" + v;
            else if (v is bool) text = "b:" + ((bool)v ? "1" : "0");
            else if (v is string) text = "s:" + Hex((string)v);
            else { Console.Error.WriteLine("member " + f.Name + " holds a " + v.GetType()); return 1; }
            Console.WriteLine(f.Name + "=" + text);
        }
        return 0;
    }

    // The same work as the C++ benchmark: save = create the file, serialize, close;
    // load = open, deserialize, close.
    static int Bench(int n, string dir)
    {
        string file = Path.Combine(dir, "player.fun");
        var data = new playerData();
        data.coin = 1234; data.IsUnlockNova = true; data.X100 = true;
        var bf = new BinaryFormatter();
        for (int i = 0; i < Math.Max(100, n / 10); i++)
        {
            using (FileStream fs = File.Create(file)) bf.Serialize(fs, data);
            using (FileStream fs = File.OpenRead(file)) bf.Deserialize(fs);
        }
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < n; i++)
            using (FileStream fs = File.Create(file)) bf.Serialize(fs, data);
        double save = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        sw.Restart();
        object last = null;
        for (int i = 0; i < n; i++)
            using (FileStream fs = File.OpenRead(file)) last = bf.Deserialize(fs);
        double load = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        if (((playerData)last).coin != 1234) return 1;
        // Serialization alone, to memory, for reference.
        var ms = new MemoryStream();
        sw.Restart();
        for (int i = 0; i < n; i++) { ms.SetLength(0); bf.Serialize(ms, data); }
        double encode = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        sw.Restart();
        for (int i = 0; i < n; i++) { ms.Position = 0; bf.Deserialize(ms); }
        double decode = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        Console.WriteLine("save_ns={0:F0} load_ns={1:F0} encode_ns={2:F0} decode_ns={3:F0}", save, load, encode, decode);
        return 0;
    }

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 1 && args[0] == "identity") { Console.WriteLine(typeof(playerData).Assembly.FullName); return 0; }
            if (args.Length == 2 && args[0] == "write") return Write(args[1]);
            if (args.Length == 2 && args[0] == "read") return Read(args[1]);
            if (args.Length == 3 && args[0] == "bench") return Bench(int.Parse(args[1]), args[2]);
            Console.Error.WriteLine("usage: NrbfPeer identity | write FILE | read FILE | bench N DIR");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
