object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  Caption = 'It''s ' + #12354
  object Label1: TLabel
    Caption = 'Hello!!'
    Font.Color = clYellow
    Font.Style = [fsItalic, fsBold]
    PopupMenu = PopupMenu1
    OnDblClick = Clicked
    OnMouseMove = Moved
  end
  object Timer1: TTimer
    Interval = 0
  end
  object PopupMenu1: TPopupMenu
    AutoHotkeys = maManual
    object N1: TMenuItem
      Caption = ' 1～10分'
      object N11: TMenuItem
        Caption = 'A&B'
        Checked = True
      end
    end
  end
end
